// The hub's side of an online match between the matching screen and the battle: countdown and readiness.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/match/MultiplayerConnect_Gui.h"
#include "net/match/MultiplayerController.h"
#include "setup/Level_Manager.h"
#include "setup/screens/SetUpArmy_Gui.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/lobby/Main_Gui.h"

namespace vexa {

// Nothing is checked here, despite the name. The mode is set before the reset, and the connect
// screen then goes on top without closing the lobby.
void Ui_Manager::CheckCanPlayMultiplayer() {
    level_Manager->gameMode = GameMode::Multiplayer;
    level_Manager->ResetMultiplayer();
    multiplayerConnect_Gui->object().setActive(true);
    whichGuiIsOpen = WhichGuiIsOpen::MultiplayerConnect_Gui;
}

// Unlike CheckCanPlayMultiplayer, it leaves the game mode and the match state as they are, and
// brings the lobby back behind the connect screen.
void Ui_Manager::OpenMultiplayerConnectInstantly() {
    SetConsumablesTexts();
    main_Gui->Show();
    multiplayerConnect_Gui->object().setActive(true);
    whichGuiIsOpen = WhichGuiIsOpen::MultiplayerConnect_Gui;
}

void Ui_Manager::OpenMultiplayerSetupArmy(std::string playerName, std::string enemyName, bool tempIsPlayer,
                                          LevelDesign environment, int time) {
    Level_Manager& levels = *level_Manager;
    // Readiness left from an earlier match would make MultiplayerPlayerReady and
    // MultiplayerEnemyReady return at once, so the three flags are cleared before the screen
    // opens.
    multiplayerStarted = levels.isPlayerReady = levels.isEnemyReady = false;
    stopBattleClock();
    Multiplayer = std::max(time, 0);
    // The side must be known before OpenSetUpArmy, because SetUpArmyPanel opens the placement area
    // by it and keeps the value in a multiplayer game.
    levels.isPlayer = tempIsPlayer;
    levels.ChangeLevelDesignMultiplayer(environment);
    levels.SetLevelDesignMultiplayer();
    setUpArmy_Gui->multiPlayerName_Txt->text = std::move(playerName);
    setUpArmy_Gui->multiEnemyName_Txt->text = std::move(enemyName);
    OpenSetUpArmy();

    // A repeat left from an earlier match is cancelled first, so that one timer alone lowers the
    // count. The direct call below shows the first value without waiting a second.
    cancelInvoke("Receive_Time");
    invokeRepeating("Receive_Time", 1, 1, [this] { Receive_Time(); });
    Receive_Time();
}

bool Ui_Manager::isOpeningOnlineSetUp() const {
    // Both conditions hold only in the first part of the fade: its swap runs SetUpArmyPanel, which
    // hides the connect screen.
    return isRunning("OpenSetUpArmy_CR") && multiplayerConnect_Gui->object().activeSelf();
}

// The countdown only informs: the server decides when the battle starts.
void Ui_Manager::Receive_Time() {
    constexpr float fullCount = 65;
    setUpArmy_Gui->timer_Txt->text = std::to_string(Multiplayer);
    // The image fills as time runs out: at 65 it is empty, at 13 it is (65 - 13) / 65 = 0.8 full.
    setUpArmy_Gui->timer_Img->fillAmount = (fullCount - float(Multiplayer)) / fullCount;
    --Multiplayer;
}

void Ui_Manager::MultiplayerPlayerReady() {
    // The exchange sets the flag and returns its old value, so a second press ends here and
    // Send_Ready goes out once for each set-up.
    if (multiplayerStarted || std::exchange(level_Manager->isPlayerReady, true)) return;
    ReadyMultiplayer();
    multiplayerController->Send_Ready();
    (level_Manager->isPlayer ? setUpArmy_Gui->PlayerBg : setUpArmy_Gui->EnemyBg)->setActive(true);
    startIfBothReady();
}

void Ui_Manager::MultiplayerEnemyReady() {
    if (multiplayerStarted || std::exchange(level_Manager->isEnemyReady, true)) return;
    (level_Manager->isPlayer ? setUpArmy_Gui->EnemyBg : setUpArmy_Gui->PlayerBg)->setActive(true);
    startIfBothReady();
}

void Ui_Manager::ReadyMultiplayer() {
    setUpArmy_Gui->startGame_Btn->interactable = setUpArmy_Gui->resetArmy_Btn->interactable = false;
    // Each side closes its own placement area. ResetReadyMultiplayer gives back the buttons only;
    // the areas are reopened by openPlacementAreas.
    if (level_Manager->isPlayer) return level_Manager->SetPlayerQuad(false);
    level_Manager->SetEnemyQuad(false);
    level_Manager->setMidQuad(false);
}

void Ui_Manager::ResetReadyMultiplayer() {
    setUpArmy_Gui->startGame_Btn->interactable = setUpArmy_Gui->resetArmy_Btn->interactable = true;
}

// Called after either side becomes ready, so whichever comes second starts the sequence.
void Ui_Manager::startIfBothReady() {
    if (level_Manager->isPlayerReady && level_Manager->isEnemyReady)
        start("MultiplayerStartGame", MultiplayerStartGame());
}

Sequence Ui_Manager::MultiplayerStartGame() {
    cancelInvoke("Receive_Time");
    multiplayerStarted = true;
    co_await seconds(1);
    // Until its changes are answered, this device cannot know what stands on its half.
    while (multiplayerController->awaitsAnswers()) co_await nextFrame();
    StartGame();
}

void Ui_Manager::MultiplayerEnemyClearAmy() {
    // The first reset goes by side of the field, the second by opponent. For a device on the enemy
    // side, the opponent's troops are therefore the player army.
    level_Manager->isPlayer ? level_Manager->ResetEnemyArmy() : level_Manager->ResetPlayerArmy();
    level_Manager->ResetEnemyMultiplayer();
}

}  // namespace vexa
