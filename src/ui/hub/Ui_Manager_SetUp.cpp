// The hub's side of the army set-up screen. Placing itself, with its rules and budgets, is Level_Manager's.
#include <fmt/core.h>

#include <algorithm>

#include "battle/sound/Audio_Manager.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "net/match/MultiplayerConnect_Gui.h"
#include "net/match/MultiplayerController.h"
#include "setup/Level_Manager.h"
#include "setup/guide/GameGuideManager.h"
#include "setup/levels/Level_Gui.h"
#include "setup/screens/SetUpArmy_Gui.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/hub/Animation_Gui.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/lobby/Main_Gui.h"
#include "ui/widgets/Bindings.h"

namespace vexa {
namespace {

constexpr const char* noTroops = "先增加一些部队！";

// For example, 3 troops with a limit of 20 give "3/20".
std::string outOf(int count, int limit) {
    return fmt::format("{}/{}", count, limit);
}

}  // namespace

// Prepares the screen's state and then binds its controls. The handlers capture the hub, so it
// must outlive the screen. Run it once: back_Btn and Cavalry_Toggle get their handlers by add,
// which puts a new one beside those already there.
void Ui_Manager::CanvasInitialize() {
    SetUpArmy_Gui& screen = *setUpArmy_Gui;
    ResetPlaceRemoveBtn();
    screen.InitArmiesUIs();
    SetLevelButtons();
    SetAvailableTexts();

    bindClick(*screen.startGame_Btn, [this] { CheckCanStartGame(); });
    bindClick(*screen.placeRemoveArmy_Btn, [this] { PlaceRemoveArmy(); });
    bindClick(*screen.playFirstIncomplete_Btn, [this] { PlayFirstIncompleteLevel(); });
    bindClick(*screen.resetArmy_Btn, [this] { ResetArmies(); });
    bindClick(*screen.changeLevelDesign_Btn, [this] {
        // The design is changed first, because ResetArmies then clears the field and applies the
        // custom design.
        level_Manager->ChangeLevelDesignCustom();
        ResetArmies();
    });
    screen.back_Btn->onClick.add([this] { CloseSetUpArmy(); });

    screen.Cavalry_Toggle->onValueChanged.add([this](bool on) {
        // The toggle also reports being switched off, which the guide must not take for a choice
        // of the tab.
        if (on) GameGuidePanel->cavalryTabChosen();
    });
    screen.bindTabs();
    screen.bindAutoAction(*level_Manager->AutoAction_Toggle);
    screen.bindUnitCards(*level_Manager, [this](Army kind) { GameGuidePanel->unitChosen(kind); });
    bindBattleButtons();
}

// The exchange of screens is handed to the fade as a callback. Until the fade's second callback
// runs, the front screen is Between, so the back key does not act on a half-opened set-up. The
// game mode must be set beforehand, since SetUpArmyPanel branches on it.
void Ui_Manager::OpenSetUpArmy() {
    const auto swap = [this] {
        level_Gui->Close();
        main_Gui->Close();
        level_Manager->SetMenuGOs(false);
        // The panel is filled before OpenSetUpArmyPanel turns its canvas on, so the old contents
        // do not show.
        SetUpArmyPanel();
        OpenSetUpArmyPanel();
        ChangeCamera(CustomCameraType::Setup);
    };
    whichGuiIsOpen = WhichGuiIsOpen::Between;
    restart("OpenSetUpArmy_CR",
            animation_Gui->fadeThrough(swap, [this] { whichGuiIsOpen = WhichGuiIsOpen::SetUpArmy_Gui; }));
}

void Ui_Manager::CloseSetUpArmy() {
    const auto swap = [this] {
        leaveField();
        // After a multiplayer set-up neither of these screens is shown; Disconnected, for one,
        // shows the lobby itself.
        if (level_Manager->gameMode == GameMode::Custom) main_Gui->Show();
        if (level_Manager->gameMode == GameMode::Levels) level_Gui->Show();
        CloseSetUpArmyPanel();
    };
    // The start sequence may still be waiting for its second or for answers. It is stopped before
    // the fade begins, otherwise it could call StartGame while the player is leaving.
    stop("MultiplayerStartGame");
    cancelInvoke("Receive_Time");
    GameGuidePanel->GuidePanelOver();
    audio_Manager->SwitchBackgroundMusic(BackgroundMusic::MENU);
    whichGuiIsOpen = WhichGuiIsOpen::Between;
    restart("CloseSetUpArmy_CR",
            animation_Gui->fadeThrough(swap, [this] { whichGuiIsOpen = WhichGuiIsOpen::CanQuit; }));
}

/// The lobby's backdrop stands where the field is, so nothing of a set-up may stay behind.
void Ui_Manager::leaveField() {
    Level_Manager& levels = *level_Manager;
    // The troops and the placement areas go first, then the menu objects return and the
    // environment is taken away. CloseSetUpArmy runs this inside the fade's swap.
    levels.clearField();
    levels.closePlacementAreas();
    levels.SetMenuGOs(true);
    levels.SetLevelDesign(LevelDesign::None);
    ChangeCamera(CustomCameraType::Nothing);
}

void Ui_Manager::OpenSetUpArmyPanel() {
    if (audio_Manager->CanPlayBackgroundMusic(BackgroundMusic::PREPARE)) {
        audio_Manager->SwitchBackgroundMusic(BackgroundMusic::PREPARE);
    }
    // The cards and troop values are refreshed at each opening, before the canvas appears.
    setUpArmy_Gui->showUnitCards(*level_Manager);
    level_Manager->refreshTroopValues();
    setUpArmy_Gui->SetCanvas(true);
}

void Ui_Manager::CloseSetUpArmyPanel() {
    setUpArmy_Gui->SetCanvas(false);
    // Readiness and its dialogs belong to online matches, so the other modes end here. Clearing
    // both flags lets the next match take a fresh ready from each side.
    if (level_Manager->gameMode != GameMode::Multiplayer) return;
    level_Manager->isPlayerReady = level_Manager->isEnemyReady = false;
    CloseMessage();
}

void Ui_Manager::SetUpArmyPanel() {
    Level_Manager& levels = *level_Manager;
    // An earlier online match may have left this device on the enemy side. Offline the player is
    // on the player side, and openPlacementAreas below depends on that.
    if (levels.gameMode != GameMode::Multiplayer) levels.isPlayer = true;
    levels.clearField();

    setUpArmy_Gui->showControlsOf(levels.gameMode);
    openPlacementAreas();
    if (levels.gameMode == GameMode::Levels) {
        loadLevel();
    } else if (levels.gameMode == GameMode::Custom) {
        levels.SetLevelDesignCustom();
        ResetBlueArmyGoldCustom();
        ResetRedArmyGoldCustom();
    } else if (levels.gameMode == GameMode::Multiplayer) {
        // Hiding the connect screen here also makes isOpeningOnlineSetUp false, although the fade
        // is still running.
        multiplayerConnect_Gui->object().setActive(false);
        SetArmiesTextsMultiplayer();
    }

    CheckCanOpenLockPanel();
    ResetPlaceRemoveBtn();
    // ReadyMultiplayer disables the start and reset buttons, and they would stay disabled in the
    // next set-up of whatever mode without this call.
    ResetReadyMultiplayer();
    SetAvailableTexts();
    SetLevelButtons();
}

void Ui_Manager::openPlacementAreas() {
    Level_Manager& levels = *level_Manager;
    const bool sandbox = levels.gameMode == GameMode::Custom;
    // In Custom both halves and the middle are open. In the other modes only the half of this
    // device's side is: with isPlayer true the player's area opens and the enemy's closes.
    levels.SetPlayerQuad(sandbox || levels.isPlayer);
    levels.SetEnemyQuad(sandbox || !levels.isPlayer);
    levels.setMidQuad(sandbox);
}

/// The current level's budget, enemy preview and environment.
void Ui_Manager::loadLevel() {
    // Both calls work from the level that is current now, so levelIndex must be moved before
    // loadLevel is called.
    level_Manager->GetAvailableValues();
    level_Manager->SetLevelDesign(battlefieldOf(level_Manager->currentLevel().design));
}

// Writes the counters of every mode in one go, whichever mode is being played. The same troop
// counts are set against maxArmy for the campaign text and against customArmyNumber for the custom
// ones.
void Ui_Manager::SetAvailableTexts() {
    const Level_Manager& levels = *level_Manager;
    SetUpArmy_Gui& screen = *setUpArmy_Gui;
    std::string name = levels.gameMode == GameMode::Levels ? levels.currentLevel().Name : "";
    // Level names are stored with underscores but shown with hyphens, so "1_2" reads "1-2". The
    // replacement works on a copy, and the level keeps its name.
    std::ranges::replace(name, '_', '-');
    screen.level_Txt->text = name;
    screen.gold_Txt->text = std::to_string(levels.availableGold);
    screen.armyNumber_Txt->text = outOf(levels.CountActiveArmyPlayer(), levels.maxArmy);
    screen.armyBlueNumber_Txt->text = outOf(levels.CountActiveArmyPlayer(), levels.customArmyNumber);
    screen.armyRedNumber_Txt->text = outOf(levels.CountActiveArmyEnemy(), levels.customArmyNumber);
    SetAvailableGoldTextsMultiplayer();
}

void Ui_Manager::SetAvailableGoldTextsMultiplayer() {
    const Level_Manager& levels = *level_Manager;
    int blue = levels.tempUserAvailableGold, red = levels.tempEnemyAvailableGold;
    // The two amounts are kept as own and opponent's, while the texts are by colour. With 300 of
    // one's own and 500 for the opponent, a device on the enemy side shows blue 500 and red 300.
    if (!levels.isPlayer) std::swap(blue, red);
    setUpArmy_Gui->multiAvailableBlueGold_Txt->text = std::to_string(blue);
    setUpArmy_Gui->multiAvailableRedGold_Txt->text = std::to_string(red);
}

void Ui_Manager::SetArmiesTextsMultiplayer() {
    const Level_Manager& levels = *level_Manager;
    // No swap is needed here, unlike with the gold: these counts already go by side of the field
    // and not by owner.
    setUpArmy_Gui->multiBlueArmy_Txt->text = outOf(levels.CountActiveArmyPlayer(), levels.multiArmyNumber);
    setUpArmy_Gui->multiRedArmy_Txt->text = outOf(levels.CountActiveArmyEnemy(), levels.multiArmyNumber);
}

// The running total is kept in the label itself. A unit left of x = 0 counts for blue, any other
// for red. From "300", placing a unit of 50 gives "350", and removing it brings back "300".
void Ui_Manager::SetArmiesGoldCustom(int tempPrice, PlaceAction tempAction, float xPosition) {
    std::string& shown = (xPosition < 0 ? setUpArmy_Gui->armyBlueGold_Txt : setUpArmy_Gui->armyRedGold_Txt)->text;
    // std::stoi throws on text without a leading number, so the label must hold a number before
    // the first placement; the two reset methods below see to that.
    shown = std::to_string(std::stoi(shown) + (tempAction == PlaceAction::Place ? tempPrice : -tempPrice));
}

void Ui_Manager::ResetBlueArmyGoldCustom() {
    setUpArmy_Gui->armyBlueGold_Txt->text = "0";
}

void Ui_Manager::ResetRedArmyGoldCustom() {
    setUpArmy_Gui->armyRedGold_Txt->text = "0";
}

void Ui_Manager::PlaceRemoveArmy() {
    level_Manager->switchPlaceAction();
    // The action is read back after the switch, so the picture follows what Level_Manager really
    // holds.
    SetPlaceRemoveImg(level_Manager->ReturnPlaceAction());
}

void Ui_Manager::SetPlaceRemoveImg(PlaceAction tempAction) {
    setUpArmy_Gui->showPlaceAction(tempAction);
}

// Sets the action and its picture together. It runs at each opening, so a set-up never begins in
// remove mode because the last one ended in it.
void Ui_Manager::ResetPlaceRemoveBtn() {
    level_Manager->SetPlaceAction(PlaceAction::Place);
    SetPlaceRemoveImg(PlaceAction::Place);
}

void Ui_Manager::SetLevelButtons() {
    const Level_Manager& levels = *level_Manager;
    const bool campaign = levels.gameMode == GameMode::Levels;
    // The bounds apply to the campaign only. There, level 0 turns the previous button off and the
    // highest level id turns the next button off; in other modes both stay on.
    setUpArmy_Gui->previousLevel_Btn->interactable = !campaign || levels.levelIndex != 0;
    setUpArmy_Gui->nextLevel_Btn->interactable = !campaign || levels.levelIndex != levels.GetHighestLevelId();
}

/// Starts the set-up afresh on the level that Level_Manager has just moved to.
void Ui_Manager::levelChanged() {
    // The new level's values are loaded before the army is cleared, the same order as in
    // ResetArmies. Buttons and texts come last, because they read the results.
    if (level_Manager->gameMode == GameMode::Levels) loadLevel();
    level_Manager->ResetPlayerArmy();
    SetLevelButtons();
    SetAvailableTexts();
}

void Ui_Manager::NextLevel() {
    // The button's state serves as the bound, so a call that does not come from the button cannot
    // step past the last level either. This relies on SetLevelButtons having run after the last
    // change, as levelChanged ensures.
    if (!setUpArmy_Gui->nextLevel_Btn->interactable) return;
    if (level_Manager->gameMode == GameMode::Levels) level_Manager->NextLevel();
    levelChanged();
    audio_Manager->MenuClick();
}

void Ui_Manager::PreviousLevel() {
    if (!setUpArmy_Gui->previousLevel_Btn->interactable) return;
    // Outside the campaign the index stays put, but levelChanged still clears the player's army.
    if (level_Manager->gameMode == GameMode::Levels) level_Manager->PreviousLevel();
    levelChanged();
    audio_Manager->MenuClick();
}

// Besides serving its button, it is how CheckCanStartGame takes the player off a locked level.
void Ui_Manager::PlayFirstIncompleteLevel() {
    if (level_Manager->gameMode != GameMode::Levels) return;
    level_Manager->selectHighestOpenLevel();
    levelChanged();
}

bool Ui_Manager::CheckCanStartLevel(int targetIndex) const {
    // Outside the campaign the limit is 0, which is also the index that CheckCanOpenLockPanel
    // passes, so those modes are never locked. In the campaign, with a highest id of 4, level 4
    // may start and level 5 may not.
    return targetIndex <= (level_Manager->gameMode == GameMode::Levels ? level_Manager->GetHighestLevelId() : 0);
}

void Ui_Manager::CheckCanOpenLockPanel() {
    const int index = level_Manager->gameMode == GameMode::Levels ? level_Manager->levelIndex : 0;
    setUpArmy_Gui->LockedPanel->setActive(!CheckCanStartLevel(index));
}

void Ui_Manager::ResetArmies() {
    GameGuidePanel->armyCleared();
    Level_Manager& levels = *level_Manager;
    if (levels.gameMode == GameMode::Levels) {
        loadLevel();
        levels.ResetPlayerArmy();
    } else if (levels.gameMode == GameMode::Custom) {
        levels.clearField();
        ResetBlueArmyGoldCustom();
        ResetRedArmyGoldCustom();
        levels.SetLevelDesignCustom();
    } else if (levels.gameMode == GameMode::Multiplayer) {
        levels.ResetLevelsArmy();
        // Only the half of this device's side is cleared by this line; the opponent's troops are
        // theirs to clear.
        levels.isPlayer ? levels.ResetPlayerArmy() : levels.ResetEnemyArmy();
        levels.ResetPlayerMultiplayer();
        // The opponent has to learn of the clearing too. MultiplayerEnemyClearAmy handles the same
        // event in the other direction.
        multiplayerController->Send_ClearArmy();
        levels.SetLevelDesignMultiplayer();
    }
    SetLevelButtons();
    SetAvailableTexts();
}

// What must stand on the field depends on the mode: the player's troops in the campaign, both
// armies in Custom, and this device's own side online. Online the button does not start the battle
// but declares readiness.
void Ui_Manager::CheckCanStartGame() {
    GameGuidePanel->GuidePanelOver();
    const Level_Manager& levels = *level_Manager;
    const bool hasBlue = levels.CountActiveArmyPlayer() > 0, hasRed = levels.CountActiveArmyEnemy() > 0;
    if (levels.gameMode == GameMode::Levels) {
        if (!CheckCanStartLevel(levels.levelIndex)) {
            // The player is moved to the highest open level and told why. The battle does not
            // start there by itself; it takes another press.
            PlayFirstIncompleteLevel();
            return refuse("请通关前面的关卡");
        }
        hasBlue ? StartGame() : refuse(noTroops);
    } else if (levels.gameMode == GameMode::Custom) {
        if (hasBlue && hasRed) return StartGame();
        // At least one side is empty here. If blue has troops then red is missing, if only red has
        // troops then blue is missing, and otherwise the general message is used.
        refuse(hasBlue ? "红队没有军队!" : hasRed ? "蓝队没有军队!" : noTroops);
    } else if (levels.gameMode == GameMode::Multiplayer) {
        (levels.isPlayer ? hasBlue : hasRed) ? MultiplayerPlayerReady() : refuse(noTroops);
    }
}

void Ui_Manager::refuse(std::string reason) {
    message_Gui->OpenOKMessage(std::move(reason));
}

}  // namespace vexa
