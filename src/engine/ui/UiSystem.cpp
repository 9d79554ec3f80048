/*
 * Flattens the trees of rects under the outermost canvases into one back-to-front list, `shown_`,
 * which drawing, hit testing and the test for a covered screen all read. What a parent passes
 * down, such as alpha, clip and pressed look, travels by value in a ShownRect, so it never leaks
 * between siblings. The list is collected anew for each request and relies on rects that layOut()
 * has placed. In a frame, events are routed first, then lateUpdate() lays out and serves the
 * focused field, and draw() comes last. A changed screen size forces a layout before events and
 * before drawing too.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/AlphaHitTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Rect.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/draw/UiRenderer.h"

namespace vexa {
namespace {

constexpr float pressedScale = 0.95f;
constexpr float pressedBrightness = 0.82f;
constexpr float rowOverhang = 48;  // How far a row's children may reach beyond it and still be sure to be drawn.

Area wholeScreen() {
    return {Vec2(0), engine().screenSize};
}

void applyFeedback(const Selectable& control, ShownRect& shown) {
    if (control.feedback == Feedback::none || !control.enabled()) return;
    // Or-ed in, so an interactable control stays grey below one that is not.
    shown.grey |= !control.interactable;
    if (!control.pressed()) return;
    // Set rather than multiplied, so a pressed control inside another pressed one is darkened
    // once.
    shown.brightness = pressedBrightness;
    if (control.feedback != Feedback::press) return;
    shown.pressScale = pressedScale;
    shown.pressCenter = shown.rect->onScreen().center();
}

void applyOwnState(ShownRect& shown) {
    const Rect::Parts& parts = shown.rect->parts();
    if (parts.canvas) {
        const auto* raycaster = shown.rect->object().get<GraphicRaycaster>();
        // A canvas replaces the inherited value: without an enabled raycaster of its own it takes
        // no taps, whatever the canvas around it has.
        shown.raycaster = raycaster && raycaster->enabled();
    }
    if (parts.group && parts.group->enabled()) {
        // Nested groups multiply, so 0.5 inside 0.5 shows at 0.25, and one group that does not
        // block is enough to let taps through everything below it.
        shown.alpha *= clamp01(parts.group->alpha);
        shown.blocks &= parts.group->blocksRaycasts;
    }
    if (parts.selectable) applyFeedback(*parts.selectable, shown);
}

bool takesTaps(const ShownRect& shown) {
    if (!shown.raycaster || !shown.blocks) return false;
    const Rect::Parts& parts = shown.rect->parts();
    return parts.handlesPointers || parts.scroll || std::ranges::any_of(parts.graphics, [](const Graphic* graphic) {
               return graphic->enabled() && graphic->raycastTarget;
           });
}

// Errs on the side of false, since a wrong true would leave out things that can be seen. Half a
// pixel of tolerance accepts edges that rounding has put just inside the screen.
bool hidesEverything(const ShownRect& shown) {
    const auto& graphics = shown.rect->parts().graphics;
    if (graphics.empty() || shown.alpha < 1 || shown.pressScale != 1) return false;
    if (shown.rect->object().rotation() != noRotation) return false;
    if (!shown.rect->onScreen().intersection(shown.clip).grown(0.5f).contains(wholeScreen())) return false;
    return std::ranges::any_of(graphics,
                               [](const Graphic* graphic) { return graphic->enabled() && graphic->opaque(); });
}

}  // namespace

UiSystem::UiSystem()
    : System(Stage::Interface), laidOutFor_(engine().screenSize), pointers_(std::make_unique<PointerRouter>()) {
    input();  // Made now, so that it has begun its frame when this system begins its own.
    renderer().screenCovered = [this] { return coversScreen(); };
}

// Defined here because the header only declares PointerRouter and UiRenderer, and `unique_ptr`
// needs the whole types to delete them.
UiSystem::~UiSystem() = default;

void UiSystem::add(Canvas& outermost) {
    // Canvases that are gone leave null references behind; the loops skip them, and they are
    // dropped when the next one is added.
    std::erase_if(canvases_, [](const Ref<Canvas>& canvas) { return !canvas; });
    canvases_.emplace_back(outermost);
}

InputField* UiSystem::focusedField() const {
    return focused_;
}

bool UiSystem::isShown(const GameObject& object) {
    bool onCanvas = false;
    for (const GameObject* above = &object; above; above = above->parent()) {
        const auto* canvas = above->get<Canvas>();
        if (canvas && !canvas->enabled()) return false;
        onCanvas |= canvas != nullptr;
    }
    return onCanvas && object.active();
}

void UiSystem::layOut() {
    // Stores the new size while comparing the old one with it, so a resize is acted on once.
    const bool resized = std::exchange(laidOutFor_, engine().screenSize) != engine().screenSize;
    // Walks a copy, so a canvas added meanwhile cannot invalidate the loop.
    for (Canvas* canvas : std::vector(canvases_)) {
        // After a resize, canvases that are not running are laid out too.
        if (!canvas || !(resized || canvas->running()) || !canvas->isOutermost()) continue;
        Rect& rect = Rect::of(canvas->object());
        rect.fillScreen();
        rect.arrangeChildren(resized ? Rect::Reach::Everything : Rect::Reach::Shown);
    }
}

void UiSystem::collectAll() {
    shown_.clear();
    for (Canvas* canvas : canvases_) {
        if (!canvas || !canvas->running() || !canvas->isOutermost()) continue;
        layers_.push_back({canvas->order.value_or(0), {&Rect::of(canvas->object()), wholeScreen()}});
    }
    // A canvas with an order of its own is found while the one around it is collected, so the runs are sorted after.
    struct Run {
        int order;
        std::vector<ShownRect> rects;
    };
    std::vector<Run> runs;
    // By index, because collect() may append to `layers_` and move its storage. Each root is
    // passed by value for the same reason.
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        collect(layers_[i].root);
        runs.push_back({layers_[i].order, std::exchange(shown_, {})});
    }
    layers_.clear();
    // Stable, so equal orders keep the order in which they were found. Outermost canvases of
    // orders 0 and 5 and a nested one of order 2 are found as 0, 5, 2 and end as 0, 2, 5.
    std::ranges::stable_sort(runs, {}, &Run::order);
    for (const Run& run : runs) shown_.insert(shown_.end(), run.rects.begin(), run.rects.end());
}

void UiSystem::collect(ShownRect shown) {
    const Rect& rect = *shown.rect;
    applyOwnState(shown);
    const Rect::Parts& parts = rect.parts();
    // Added before its children, which puts it behind them, and before its own clip is applied,
    // which therefore limits only what is below it.
    if (!parts.graphics.empty() || parts.handlesPointers || parts.scroll) shown_.push_back(shown);
    if (rect.clip) shown.clip = shown.clip.intersection(rect.onScreen());

    const Area rowsInView = shown.clip.grown(rowOverhang * Canvas::scaleFactor());
    for (GameObject* child : rect.object().children()) {
        if (!child->activeSelf()) continue;
        shown.rect = &Rect::of(*child);
        const Canvas* canvas = shown.rect->parts().canvas;
        if (canvas && !canvas->enabled()) continue;
        if (canvas && canvas->order) {
            // Starts over with the whole screen as its clip and without the grey or pressed look
            // around it. Only alpha and blocking are inherited.
            layers_.push_back({*canvas->order, {shown.rect, wholeScreen(), shown.alpha}});
            layers_.back().root.blocks = shown.blocks;
        } else if (!parts.layout || !shown.rect->onScreen().grown(1).intersection(rowsInView).empty()) {
            collect(shown);
        }
    }
}

std::vector<ShownRect>::iterator UiSystem::findCover() {
    const auto found = std::find_if(shown_.rbegin(), shown_.rend(), hidesEverything);
    // The base of a reverse iterator points one past its element, hence the step back. Searching
    // from the front finds the frontmost cover.
    return found == shown_.rend() ? shown_.end() : found.base() - 1;
}

const std::vector<ShownRect>& UiSystem::survey() {
    collectAll();
    // The cover itself stays, as the first thing to draw.
    if (const auto cover = findCover(); cover != shown_.end()) shown_.erase(shown_.begin(), cover);
    return shown_;
}

bool UiSystem::coversScreen() {
    // Refills `shown_`, so the list returned by an earlier survey() is overwritten.
    collectAll();
    return findCover() != shown_.end();
}

GameObject* UiSystem::objectAt(Vec2 pixels) {
    layOut();
    collectAll();
    const auto found = std::find_if(shown_.rbegin(), shown_.rend(), [&](const ShownRect& shown) {
        if (!takesTaps(shown) || !shown.clip.contains(pixels) || !shown.rect->containsScreenPoint(pixels)) return false;
        AlphaHitTest* shape = shown.rect->object().get<AlphaHitTest>();
        // A tap on a part that is not solid falls through to the next object behind.
        return !shape || shape->isSolidAt(pixels);
    });
    return found == shown_.rend() ? nullptr : &found->rect->object();
}

void UiSystem::beginFrame() {
    if (laidOutFor_ != engine().screenSize) layOut();
    for (const InputEvent& event : input().events()) {
        guarded([&] {
            if (const auto* pointer = std::get_if<PointerInput>(&event)) pointers_->route(*pointer);
            if (const auto* wheel = std::get_if<WheelInput>(&event)) pointers_->route(*wheel);
            // Read after the pointer was routed and again for each event, so keys that follow a
            // click reach the field which that click focused. The return leaves only this event's
            // lambda.
            if (!focused_) return;
            if (const auto* key = std::get_if<KeyInput>(&event)) focused_->receive(*key);
            if (const auto* text = std::get_if<TextInput>(&event)) focused_->receive(*text);
        });
    }
}

void UiSystem::lateUpdate() {
    guarded([&] {
        if (focused_ && !(focused_->usable() && isShown(focused_->object()))) focused_->blur();
        layOut();
        // Withdrawn every frame and renewed by whileFocused(), which needs the finished layout to
        // place the caret.
        input().textRequest.active = false;
        if (focused_) focused_->whileFocused();
    });
}

void UiSystem::draw() {
    if (!renderer_) renderer_ = std::make_unique<UiRenderer>();
    if (laidOutFor_ != engine().screenSize) layOut();
    renderer_->draw(survey());
}

}  // namespace vexa
