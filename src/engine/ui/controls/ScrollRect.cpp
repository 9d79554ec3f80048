/*
 * Scrolls by moving the content object. The offset is not stored but measured from where the
 * content stands in its parent, the viewport, so moves made by other code are taken in. Dragging,
 * the wheel and jumps all go through slide(). A drag collects distance, onLateUpdate() turns it
 * into velocity, and coast() lets that run out and springs back from the ends. Once nothing moves,
 * settle() keeps the content within range.
 */
#include "engine/ui/controls/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"

namespace vexa {
namespace {

constexpr float wheelStep = 70;
constexpr float speedKeptPerSecond = 0.08f;
constexpr float restingSpeed = 12;
constexpr float springRate = 14;
constexpr float stretchLength = 40;  // Past an end, a drag moves the content half as far at this distance.
constexpr float speedSmoothing = 0.4f;
constexpr float shortestThumb = 32;
constexpr float bottomTolerance = 8;
constexpr Vec2 offsetDirection{-1, 1};  // The content moves left and up as the offset grows.

}  // namespace

VEXA_COMPONENT(ScrollRect, content, thumb, horizontal, vertical, pinToBottom);

Rect& ScrollRect::viewport() const {
    return Rect::of(*content->object().parent());
}

Vec2 ScrollRect::range() const {
    // Zero on an axis where the content fits.
    return glm::max(content->extent() - viewport().extent(), Vec2(0));
}

Vec2 ScrollRect::offset() const {
    const Vec2 topLeft{0, 1};
    const Vec2 corner = Vec2(content->object().localPosition()) + content->area().at(topLeft);
    // Content whose top edge stands 30 above the viewport's has a vertical offset of 30.
    return (corner - viewport().area().at(topLeft)) * offsetDirection;
}

Vec2 ScrollRect::overshoot() const {
    // With a range of 100, an offset of 130 gives 30, -20 gives -20, and anything between 0 and
    // 100 gives 0.
    return (offset() - glm::clamp(offset(), Vec2(0), range())) * Vec2(horizontal, vertical);
}

void ScrollRect::slide(Vec2 units) {
    const Vec2 move = units * offsetDirection * Vec2(horizontal, vertical);
    if (move == Vec2(0)) return;
    content->object().setLocalPosition(content->object().localPosition() + Vec3(move, 0));
}

void ScrollRect::jumpTo(Vec2 wanted) {
    velocity_ = Vec2(0);
    slide(glm::clamp(wanted, Vec2(0), range()) - offset());
    noteBottom();
}

void ScrollRect::noteBottom() {
    atBottom_ = offset().y >= range().y - bottomTolerance;
}

Vec2 ScrollRect::normalizedPosition() {
    Rect::of(object()).rebuild();
    // The lower bound avoids dividing by zero when everything fits. Y is flipped below because
    // offsets count from the top.
    const Vec2 share = offset() / glm::max(range(), Vec2(1e-3f));
    return {share.x, 1 - share.y};
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    Rect::of(object()).rebuild();
    jumpTo(Vec2(position.x, 1 - position.y) * range());
}

void ScrollRect::reveal(GameObject& descendant, bool centered) {
    Rect::of(object()).rebuild();
    const Area view = viewport().onScreen();
    const Area wanted = Rect::of(descendant).onScreen();
    // Zero on an axis where the descendant is already in view. For a view from 0 to 100 and a
    // descendant from -30 to 10, it is 30 upwards.
    const Vec2 least = glm::max(view.min - wanted.min, Vec2(0)) + glm::min(view.max - wanted.max, Vec2(0));
    const Vec2 pixels = centered ? view.center() - wanted.center() : least;
    const Vec2 scale = glm::max(Vec2(viewport().object().scale()), Vec2(1e-3f));
    jumpTo(offset() + pixels / scale * offsetDirection);
}

void ScrollRect::beginDrag() {
    // Set from the start of the drag, as settle() would otherwise pull stretched content back
    // under the finger.
    dragging_ = springing_ = true;
    velocity_ = dragged_ = Vec2(0);
}

void ScrollRect::drag(Vec2 pixels) {
    const Vec2 scale = glm::max(Vec2(viewport().object().scale()), Vec2(1e-3f));
    const Vec2 units = pixels / scale * offsetDirection;
    const Vec2 eased = units / (1.0f + glm::abs(overshoot()) / stretchLength);
    slide(eased);
    // Adds up all drags of a frame for onLateUpdate() to turn into a speed.
    dragged_ += eased;
    noteBottom();
}

void ScrollRect::turnWheel(float notches) {
    const float distance = -notches * wheelStep;
    // A positive notch goes back towards the start. The wheel moves vertically if both axes
    // scroll, and jumpTo() stops it at the ends.
    jumpTo(offset() + (vertical ? Vec2(0, distance) : Vec2(distance, 0)));
}

void ScrollRect::onLateUpdate() {
    const float seconds = gameClock().realDelta();
    if (!springing_ || seconds <= 0 || !content) return;
    if (!dragging_) return coast(seconds);
    // Takes 40% of the newest speed each time. Holding still adds zeros, so a pause before letting
    // go fades the throw.
    velocity_ = mix(velocity_, dragged_ / seconds, speedSmoothing);
    dragged_ = Vec2(0);
}

void ScrollRect::coast(float seconds) {
    const Vec2 past = overshoot();
    // Exponential, so the result depends on the time passed and not on the number of frames. After
    // 0.05 seconds about half of the stretch is left.
    const float spring = std::exp(-springRate * seconds);
    for (int axis : {0, 1}) {
        velocity_[axis] *= past[axis] != 0 ? spring * spring : std::pow(speedKeptPerSecond, seconds);
        if (std::abs(velocity_[axis]) < restingSpeed) velocity_[axis] = 0;
    }
    slide(velocity_ * seconds - past * (1 - spring));
    noteBottom();
    // Stops within half a unit of the end; settle() removes the rest.
    springing_ = velocity_ != Vec2(0) || glm::length(past) > 0.5f;
}

void ScrollRect::settle() {
    if (!content) return;
    viewport().clip = true;
    if (!springing_) {
        // `atBottom_` dates from before the content grew: if the range goes from 500 to 560 at
        // offset 500, this slides by 60.
        if (pinToBottom && atBottom_) slide({0, range().y - offset().y});
        slide(-overshoot());
    }
    if (thumb) placeThumb();
}

void ScrollRect::placeThumb() {
    const int axis = vertical ? 1 : 0;
    const float travel = range()[axis];
    thumb->object().setActive(travel > 1);
    if (travel <= 1) return;

    const Area track = Rect::of(*thumb->object().parent()).area();
    const float room = track.size()[axis];
    // The thumb's share of the track is the viewport's share of the content: a viewport of 100
    // over content of 400 gives 50 on a track of 200.
    const float length = std::min(room, std::max(shortestThumb, room * (1 - travel / content->extent()[axis])));
    const float share = clamp01(offset()[axis] / travel);
    Area slot = track;
    // Y grows upwards, so a vertical thumb starts at the far end of the free room.
    slot.min[axis] += (room - length) * (vertical ? 1 - share : share);
    slot.max[axis] = slot.min[axis] + length;
    thumb->occupy(slot);
}

}  // namespace vexa
