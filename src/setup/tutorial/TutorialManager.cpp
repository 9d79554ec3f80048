/*
 * Runs the lessons as a chain of fades. `NextStep` fades the hint out, then begins the lesson
 * numbered `step`, raises the number and fades back in. `begin` hands `next` to a control or a
 * timer, or starts a sequence that waits for the battle, and each of these leads back to
 * `NextStep`. The last lesson leaves through `uimanager` instead.
 */
#include "setup/tutorial/TutorialManager.h"

#include "battle/controller/GameController.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasGroup.h"
#include "setup/cameras/Camera_SetupArmy.h"
#include "setup/screens/TouchPanel_SetupArmy.h"
#include "setup/tutorial/TutorialUi_Manager.h"
#include "ui/host/PackagesManager.h"

namespace vexa {
namespace {

constexpr float fadeSeconds = 0.5f;
constexpr float freeLookSeconds = 3;
constexpr float completedSeconds = 1.5f;

}  // namespace

VEXA_COMPONENT(TutorialManager, canvasGroup, camera_SetupArmy, joystick_Single, touchPanel_SetupArmy, uimanager,
               joystickPanel, joystickSteamPanel, zoomPanel, zoomSteamPanel, putArmyPanel, startBattlePanel,
               freeLookPanel, freeLookSteamPanel, completedPanel);

void TutorialManager::onStart() {
    NextStep();
}

void TutorialManager::NextStep() {
    canvasGroup->fadeTo(0, fadeSeconds).onComplete([this] {
        // The old number is used and the new one kept: at 0 the joystick lesson begins and `step`
        // becomes 1. After the completion, number 6, it is 7, and further calls only fade. The
        // change happens while the hint is invisible, so the panels are not seen to swap.
        if (step <= int(Lesson::Completed)) begin(Lesson(step++));
        canvasGroup->fadeTo(1, fadeSeconds);
    });
}

void TutorialManager::begin(Lesson lesson) {
    const bool steam = PackagesManager::usesKeyboardAndMouse();
    const Action next = [this] { NextStep(); };
    switch (lesson) {
        case Lesson::Joystick:
            showPanel(steam ? joystickSteamPanel : joystickPanel);
            joystick_Single->tutorialStep = next;
            camera_SetupArmy->InitValues();
            camera_SetupArmy->canPlay = true;
            break;
        case Lesson::Zoom:
            showPanel(steam ? zoomSteamPanel : zoomPanel);
            touchPanel_SetupArmy->tutorialStep_Zoom = next;
            break;
        case Lesson::PutArmy:
            showPanel(putArmyPanel);
            // Only this lesson lifts the block on placing, so if the scene starts with it set, no
            // unit can be placed before.
            touchPanel_SetupArmy->blockPutArmy = false;
            touchPanel_SetupArmy->tutorialStep_PutArmy = next;
            break;
        case Lesson::StartBattle:
            showPanel(startBattlePanel);
            // The start button ignores clicks until this is set, so the battle cannot start during
            // an earlier lesson.
            uimanager->tutorialStep = next;
            break;
        case Lesson::FreeLookCamera:
            showPanel(steam ? freeLookSteamPanel : freeLookPanel);
            // This lesson ends by time alone, after three seconds, whether or not the player has
            // moved the camera.
            invoke("NextStep", freeLookSeconds, next);
            break;
        case Lesson::Watch:
            showPanel(nullptr);
            start("untilBattleEnds", untilBattleEnds());
            break;
        case Lesson::Completed:
            showPanel(completedPanel);
            invoke("Completed", completedSeconds, [this] { Completed(); });
            break;
    }
}

// The battle runs by the rules of any other, so the player sees it won, lost or drawn before the tutorial ends.
Sequence TutorialManager::untilBattleEnds() {
    while (!uimanager->gc->outcome) co_await nextFrame();
    NextStep();
}

// The old panel is hidden before the new one is shown, so passing the same panel twice leaves it
// visible. Null just hides the last one.
void TutorialManager::showPanel(GameObject* panel) {
    if (shownPanel_) shownPanel_->setActive(false);
    shownPanel_ = panel;
    if (panel) panel->setActive(true);
}

void TutorialManager::Completed() {
    uimanager->LoadMainScene();
}

}  // namespace vexa
