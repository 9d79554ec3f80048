#include "setup/levels/NextLevelButton.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/controls/Button.h"
#include "ui/hub/Ui_Manager.h"

namespace vexa {

VEXA_COMPONENT(NextLevelButton, isNext, timeBetween_HoldEvent);

void NextLevelButton::OnPointerDown(const PointerEvent& event) {
    if (pointerID != noPointer) return;
    pointerID = event.pointerId;
    start("stepWhileHeld", stepWhileHeld());
}

void NextLevelButton::OnPointerUp(const PointerEvent& event) {
    if (event.pointerId == pointerID) release();
}

void NextLevelButton::release() {
    pointerID = noPointer;
    stop("stepWhileHeld");
}

// A second finger may start the battle meanwhile, which locks the screen: the level must not change under it.
Sequence NextLevelButton::stepWhileHeld() {
    constexpr float firstRepeat = 0.75f;
    for (float wait = firstRepeat; object().require<Button>().usable(); wait = timeBetween_HoldEvent) {
        isNext ? uiHub().NextLevel() : uiHub().PreviousLevel();
        co_await seconds(wait);
    }
}

}  // namespace vexa
