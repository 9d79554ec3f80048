/*
 * Works out where a rectangle stands and how large it is, either from its anchor within the parent
 * or from the slot that a layout passes to `occupy`. `rebuild` climbs through the layouts that
 * hold the object, then `place` settles the topmost one and `arrangeChildren` goes down, since a
 * child needs its parent's final area. `placedAt`, `keptExtent_` and `lastParent_` remember the
 * last result, so that outside moves and a change of parent survive the next pass.
 */
#include "engine/ui/Rect.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Selectable.h"

namespace vexa {
namespace {

/// Much faster than `get<Rect>()`, which matters once per shown object and frame.
Rect* findRect(const GameObject& object) {
    static const ComponentType* const type = ComponentType::find(typeid(Rect));
    for (const auto& component : object.components()) {
        if (&component->type() == type) return static_cast<Rect*>(component.get());
    }
    return nullptr;
}

template <class T>
void noteIf(Component& component, T*& slot) {
    if (!slot) slot = dynamic_cast<T*>(&component);
}

void moveObject(GameObject& object, Vec2 to) {
    if (Vec2(object.localPosition()) != to) object.setLocalPosition({to, object.localPosition().z});
}

}  // namespace

VEXA_COMPONENT(Rect, anchor, pivot, at, size, margin, fit, maxWidth, grow, floating, clip, placedAt);

Rect& Rect::of(GameObject& object) {
    Rect* rect = findRect(object);
    return rect ? *rect : object.add<Rect>();
}

// Looks only at components added since the last call, which relies on new ones going to the end of
// the list. The first of each kind wins. Read `parts_` directly only after a call to this.
const Rect::Parts& Rect::parts() const {
    const auto& components = object().components();
    for (; componentsSeen_ < components.size(); ++componentsSeen_) {
        Component& component = *components[componentsSeen_];
        if (&component == this) continue;
        noteIf(component, parts_.canvas);
        noteIf(component, parts_.group);
        noteIf(component, parts_.layout);
        noteIf(component, parts_.scroll);
        noteIf(component, parts_.selectable);
        noteIf(component, parts_.content);
        if (auto* graphic = dynamic_cast<Graphic*>(&component)) parts_.graphics.push_back(graphic);
        if (dynamic_cast<PointerHandler*>(&component)) parts_.handlesPointers = true;
    }
    return parts_;
}

Anchor Rect::usedAnchor() const {
    if (anchor) return *anchor;
    return size == Vec2(0) && fit == Fit::none ? Anchor{Vec2(0), Vec2(1)} : Anchor{};
}

Vec2 Rect::usedPivot() const {
    if (pivot) return *pivot;
    if (!anchor) return Vec2(0.5f);
    return {anchor->stretches(0) ? 0.5f : anchor->min.x, anchor->stretches(1) ? 0.5f : anchor->min.y};
}

Area Rect::area() const {
    const Vec2 low = -extent_ * usedPivot();
    return {low, low + extent_};
}

Area Rect::onScreen() const {
    const Area local = area();
    const Vec2 first = object().toWorld({local.min, 0});
    Area bounds{first, first};
    for (const Vec2 corner : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = object().toWorld({local.at(corner), 0});
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

bool Rect::containsScreenPoint(Vec2 point) const {
    const Vec3 scale = object().scale();
    // A flattened object covers no point, and its transform could not be inverted.
    if (scale.x == 0 || scale.y == 0) return false;
    return area().contains(Vec2(object().toLocal({point, object().position().z})));
}

Vec2 Rect::anchoredPosition() const {
    return at + Vec2(object().localPosition()) - placedAt;
}

// `place` carries earlier moves over to the new spot, so the object is then put exactly on
// `placedAt` to drop them. Once a layout has placed it, `placedAt` stays that of the slot.
void Rect::moveTo(Vec2 anchored) {
    at = anchored;
    place();
    moveObject(object(), placedAt);
}

void Rect::resize(Vec2 newSize) {
    size = newSize;
    // Otherwise the difference kept from an earlier re-parenting would be added to the new size.
    keptExtent_ = Vec2(0);
    rebuild();
}

void Rect::onCreate() {
    place();
}

Rect* Rect::parentRect() const {
    GameObject* parent = object().parent();
    if (!parent) return nullptr;
    if (Rect* rect = findRect(*parent)) return rect;
    return parent->getInParents<Canvas>() ? &of(*parent) : nullptr;
}

bool Rect::inLayout() const {
    const Rect* parent = parentRect();
    return parent && !floating && parent->parts().layout && parent->parts().layout->enabled();
}

void Rect::rebuild() {
    // A new size here can shift the siblings, so the layout above has to run again. A hidden
    // object starts from itself.
    if (inLayout() && object().activeSelf()) return parentRect()->rebuild();
    place();
    arrangeChildren(Reach::Everything);
}

bool Rect::fits(int axis) const {
    return (fit == Fit::both || fit == (axis == 0 ? Fit::width : Fit::height)) && parts().content;
}

float Rect::wantedWidth() const {
    if (!fits(0)) return size.x;
    const float wanted = std::max(size.x, parts_.content->preferredWidth());
    // The limit comes last and so beats even `size`: a least width of 100, a text of 340 and a
    // limit of 300 give 300.
    return maxWidth > 0 ? std::min(wanted, maxWidth) : wanted;
}

float Rect::wantedHeight(float forWidth) const {
    return fits(1) ? std::max(size.y, parts_.content->preferredHeight(forWidth)) : size.y;
}

void Rect::place() {
    const Rect* parent = parentRect();
    if (parts().canvas && parts_.canvas->isOutermost()) return fillScreen();
    // Once placed under this parent, the object keeps its slot until the layout runs again; a
    // newcomer first takes its anchor's place.
    const bool placedByLayout = parent && inLayout() && lastParent_ == parent->handle();
    if (!placedByLayout) followAnchor(parent);
}

void Rect::fillScreen() {
    const float factor = Canvas::scaleFactor();
    extent_ = engine().screenSize / factor;
    // In pixels, unlike the extent: 1920 by 1080 at factor 2 gives an extent of 960 by 540 and,
    // with a middle pivot, the position (960, 540).
    placedAt = engine().screenSize * usedPivot();
    moveObject(object(), placedAt);
    if (object().localScale() != Vec3(factor)) object().setLocalScale(Vec3(factor));
}

void Rect::followAnchor(const Rect* parent) {
    const Area room = parent ? parent->area() : Area{};
    const Anchor used = usedAnchor();
    const Area span{room.at(used.min), room.at(used.max)};
    const Area inner = margin.inside(span);

    Vec2 wanted, target = span.min + at;
    wanted.x = used.stretches(0) ? inner.size().x : wantedWidth();
    wanted.y = used.stretches(1) ? inner.size().y : wantedHeight(wanted.x + keptExtent_.x);
    // In a parent from -200 to 200, an anchor at 1 with `at` -20 gives 180. Stretched with margins
    // of 10 and 30, the inside runs from -190 to 170, and a middle pivot lands on -10.
    for (int axis : {0, 1}) {
        if (used.stretches(axis)) target[axis] = inner.at(usedPivot())[axis] + at[axis];
    }

    const Handle parentNow = parent ? parent->handle() : Handle{};
    // Under a new parent the local position and the size stay, and the differences are kept in
    // `keptExtent_` and in the gap to `placedAt`. Otherwise that gap is carried along: placed at
    // 100, moved to 115 and now due at 140, the object goes to 155.
    if (lastParent_ != parentNow && lastParent_ != Handle{}) {
        keptExtent_ = extent_ - wanted;
    } else if (target != placedAt) {
        moveObject(object(), target + (Vec2(object().localPosition()) - placedAt));
    }
    lastParent_ = parentNow;
    placedAt = target;
    extent_ = glm::max(wanted + keptExtent_, Vec2(0));
}

void Rect::occupy(const Area& slot) {
    extent_ = glm::max(slot.size(), Vec2(0));
    keptExtent_ = Vec2(0);
    lastParent_ = parentRect()->handle();
    placedAt = slot.at(usedPivot());
    moveObject(object(), placedAt);
}

void Rect::arrangeChildren(Reach reach) {
    const bool laidOut = parts().layout && parts_.layout->enabled();
    if (laidOut) parts_.layout->arrange(area());
    for (GameObject* child : object().children()) {
        if (reach == Reach::Shown && !child->activeSelf()) continue;
        Rect& rect = of(*child);
        if (reach == Reach::Shown && rect.parts().canvas && !rect.parts_.canvas->enabled()) continue;
        // The layout has placed the rest; hidden and floating children still follow their anchors.
        if (!laidOut || rect.floating || !child->activeSelf()) rect.followAnchor(this);
        rect.arrangeChildren(reach);
    }
    if (parts_.scroll) parts_.scroll->settle();
}

}  // namespace vexa
