/*
 * Runs the tutorial scene from set-up to battle. `onCreate` sets the mode and selects no camera;
 * `onStart` binds the controls and starts `openField`, which waits for the environments, builds
 * the field and turns to the set-up camera. Once a lesson has armed `tutorialStep`, the start
 * button runs it and starts a sequence that fades set-up out, spawns both armies and begins the
 * battle. The ways out share `leaving_`, so the main scene is loaded once.
 */
#include "setup/tutorial/TutorialUi_Manager.h"

#include "battle/controller/GameController.h"
#include "battle/movement/AstarManager.h"
#include "battle/sound/Audio_Manager.h"
#include "engine/platform/Input.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "setup/Level_Manager.h"
#include "setup/cameras/Finger.h"
#include "setup/screens/Game_Gui.h"
#include "setup/screens/SetUpArmy_Gui.h"
#include "setup/tutorial/TutorialSetUpArmy_Gui.h"
#include "ui/hub/Animation_Gui.h"
#include "ui/widgets/Bindings.h"

namespace vexa {

VEXA_COMPONENT(TutorialUi_Manager, game_Gui, setUpArmy_Gui, battlePosition, level_Manager, audio_Manager, gc,
               astarManager, tutorialSetUpArmy_Gui);

void TutorialUi_Manager::onCreate() {
    level_Manager->gameMode = GameMode::Tutorial;
    InitCameras();
    ChangeCamera(CustomCameraType::Nothing);
}

void TutorialUi_Manager::onStart() {
    bindControls();
    start(openField());
}

void TutorialUi_Manager::onUpdate() {
    // A touch may change the mode too.
    setUpArmy_Gui->showPlaceAction(level_Manager->ReturnPlaceAction());
    if (input().pressed(Key::Escape)) LoadMainScene();
}

void TutorialUi_Manager::bindControls() {
    SetUpArmy_Gui& screen = *setUpArmy_Gui;
    Level_Manager& levels = *level_Manager;
    screen.InitArmiesUIs();
    screen.bindTabs();
    screen.showUnitCards(levels);
    screen.bindUnitCards(levels);
    screen.bindAutoAction(*levels.AutoAction_Toggle);
    bindClick(*screen.startGame_Btn, [this] { StartGame(); });
    bindClick(*screen.placeRemoveArmy_Btn, [&levels] { levels.switchPlaceAction(); });
    bindClick(*tutorialSetUpArmy_Gui->skip_Btn, [this] { LoadMainScene(); });
}

/// The loading panel covers the frames in which the environments arrive.
Sequence TutorialUi_Manager::openField() {
    while (!level_Manager->environmentsLoaded()) co_await nextFrame();
    // The first level's design is used, so `LevelsValues` must hold at least one level. The same
    // battlefield goes to the scenery and to the path graph, which have to agree.
    const LevelDesign battlefield = battlefieldOf(level_Manager->LevelsValues.front().design);
    level_Manager->SetLevelDesign(battlefield);
    astarManager->loadGraph(battlefield);
    level_Manager->SetPlayerQuad(true);
    level_Manager->PlaceTutorialArmy();
    ChangeCamera(CustomCameraType::Setup);
    audio_Manager->SwitchBackgroundMusic(BackgroundMusic::PREPARE);
    // If the player has left while the field was loading, `leaving_` is true and the panel stays
    // up; otherwise this hides it.
    tutorialSetUpArmy_Gui->loadingPanel->setActive(leaving_);
}

// Running the step uses it up, so a second click during the fade returns at the first line and
// cannot start the battle again.
void TutorialUi_Manager::StartGame() {
    if (!tutorialStep) return;
    runOnce(tutorialStep);
    ChangeCamera(CustomCameraType::Best);
    level_Manager->leaveSetUp();
    restart("StartGame_CR", StartGame_CR());
}

Sequence TutorialUi_Manager::StartGame_CR() {
    CanvasGroup& setUp = setUpArmy_Gui->thisCanvasGroup();
    // Input is cut before the half-second fade, so the fading cards and buttons take no more
    // clicks.
    setUp.interactable = setUp.blocksRaycasts = false;
    Sequence fadeOut = rampAlpha(setUp, 1, 0, 0.5f);
    co_await fadeOut;

    setUpArmy_Gui->object().setActive(false);
    game_Gui->SetCanvas(true);
    // Both armies are spawned before the controller begins the battle.
    spawnArmies();
    gc->Begin();
}

// Both spawns lie between the reset and the finalizing of the bot list; a unit spawned after the
// last call would miss that step.
void TutorialUi_Manager::spawnArmies() {
    Level_Manager& levels = *level_Manager;
    levels.ResetBotList();
    levels.ResetLevelsArmy();
    levels.SpawnPlayerArmy();
    levels.SpawnTutorialArmy();
    levels.FinalizeBotList();
}

void TutorialUi_Manager::InfoPanelOpen() {
    tutorialSetUpArmy_Gui->slideInfoPanel(true, time);
}

void TutorialUi_Manager::InfoPanelClose() {
    tutorialSetUpArmy_Gui->slideInfoPanel(false, time);
}

// `std::exchange` returns the old flag: the first call gets false and goes on, later ones get true
// and return. Escape, the skip button and the end of the tutorial can thus all call this.
void TutorialUi_Manager::LoadMainScene() {
    if (std::exchange(leaving_, true)) return;
    tutorialSetUpArmy_Gui->loadingPanel->setActive(true);
    world().loadScene("MainScene");
}

}  // namespace vexa
