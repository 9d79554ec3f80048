/*
 * Turns pointer events into placing and zooming. A first finger starts a short delay, after which
 * the touch acts once as a first touch; while the finger stays down inside the area, `onUpdate`
 * repeats it each frame at the latest position. A second finger cancels the delay and turns drags
 * into zoom. `isDelay_` keeps the repeats and drags out until the delay has ended.
 */
#include "setup/screens/TouchPanel_SetupArmy.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/scene/ComponentType.h"
#include "setup/Level_Manager.h"
#include "setup/cameras/Camera_SetupArmy.h"
#include "ui/host/PackagesManager.h"

namespace vexa {
namespace {

/// Long enough for a second finger to turn the touch into a pinch.
constexpr float firstTouchDelay = 0.1f;
constexpr float wheelAxisPerNotch = 0.1f;

}  // namespace

VEXA_COMPONENT(TouchPanel_SetupArmy, levelManager, cameraSetupArmy, speed, maxDiff, pcZoomSpeed, blockPutArmy,
               blockZoom);

void TouchPanel_SetupArmy::onStart() {
    wheelZooms_ = PackagesManager::usesKeyboardAndMouse();
}

void TouchPanel_SetupArmy::onUpdate() {
    if (first_.down() && !second_.down() && !isDelay_ && inside_ && !blockPutArmy) touch(firstAt_, false);
    // Over a list the wheel scrolls that list instead.
    if (wheelZooms_ && inside_ && input().wheel() != 0) zoom(input().wheel() * wheelAxisPerNotch * pcZoomSpeed);
}

void TouchPanel_SetupArmy::touch(Vec2 position, bool isFirst) {
    if (levelManager->AddRemoveArmy(position, isFirst)) CheckTutorialStep_PutArmy();
}

void TouchPanel_SetupArmy::zoom(float amount) {
    cameraSetupArmy->Zoom(amount);
    CheckTutorialStep_Zoom();
}

Sequence TouchPanel_SetupArmy::DelayFirstTouch(Vec2 position) {
    isDelay_ = true;
    co_await seconds(firstTouchDelay);
    isDelay_ = false;
    // Lifting the finger does not stop the delay, so a tap shorter than 0.1 seconds still acts
    // here.
    touch(position, true);
}

// The flag is cleared by hand because a stopped sequence never reaches its own line that clears
// it.
void TouchPanel_SetupArmy::StopDelay() {
    isDelay_ = false;
    stop("DelayFirstTouch");
}

void TouchPanel_SetupArmy::OnPointerDown(const PointerEvent& event) {
    if (blockPutArmy && blockZoom) return;
    if (first_.take(event)) {
        firstAt_ = event.position;
        StopDelay();
        if (!blockPutArmy) start("DelayFirstTouch", DelayFirstTouch(event.position));
    } else if (!blockZoom && second_.take(event)) {
        secondAt_ = event.position;
        StopDelay();
    }
}

void TouchPanel_SetupArmy::OnDrag(const PointerEvent& event) {
    if (isDelay_ || !(first_.is(event) || second_.is(event))) return;
    const float before = glm::distance(firstAt_, secondAt_);
    (first_.is(event) ? firstAt_ : secondAt_) = event.position;
    // With the default values, fingers that move from 200 to 230 apart give 30, which is cut to
    // 10. Closing fingers give a negative amount.
    if (second_.down()) zoom(std::clamp((glm::distance(firstAt_, secondAt_) - before) * speed, -maxDiff, maxDiff));
}

void TouchPanel_SetupArmy::OnPointerUp(const PointerEvent& event) {
    // Lifting either finger forgets both, so the one left behind neither places nor zooms until it
    // is pressed again.
    if (first_.is(event) || second_.is(event)) first_ = second_ = {};
}

void TouchPanel_SetupArmy::OnPointerExit(const PointerEvent& event) {
    setInside(event, false);
}

void TouchPanel_SetupArmy::OnPointerEnter(const PointerEvent& event) {
    setInside(event, true);
}

// While a single finger is down, only its own crossings count; with none or two down, those of any
// pointer do.
void TouchPanel_SetupArmy::setInside(const PointerEvent& event, bool inside) {
    if (!first_.down() || second_.down() || first_.is(event)) inside_ = inside;
}

}  // namespace vexa
