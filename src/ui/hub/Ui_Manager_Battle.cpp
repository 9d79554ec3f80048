// The hub's side of a battle: the step into it, pause and surrender, the online clock, the result and the restart.
#include "battle/controller/GameController.h"
#include "battle/movement/AstarManager.h"
#include "battle/result/GameOver_Gui.h"
#include "battle/sound/Audio_Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/NetManager.h"
#include "setup/Level_Manager.h"
#include "setup/cameras/Camera_Best.h"
#include "setup/screens/Game_Gui.h"
#include "setup/screens/Pause_Gui.h"
#include "setup/screens/SetUpArmy_Gui.h"
#include "ui/hub/Animation_Gui.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/lobby/Main_Gui.h"
#include "ui/widgets/Bindings.h"

namespace vexa {
namespace {

/// The server's start of an online battle comes this long before the fight: the step into it, and the two fades.
constexpr float onlineLeadIn = 1.9f;

}  // namespace

// The surrender button only opens the question. The battle is given up by the confirming button,
// which closes the panel before it ends the fight.
void Ui_Manager::bindBattleButtons() {
    const Game_Gui& hud = *game_Gui;
    bindClick(*hud.pause_Btn, [this] { Pause(); });
    bindClick(*hud.surrender_Btn, [this] { OpenSurrenderPanel(); });
    bindClick(*hud.refuse_surrender_Btn, [this] { CloseSurrenderPanel(); });
    bindClick(*hud.confirm_surrender_Btn, [this] {
        CloseSurrenderPanel();
        Surrender();
    });
}

void Ui_Manager::OpenSurrenderPanel() {
    game_Gui->surrenderPanel->setActive(true);
}

void Ui_Manager::CloseSurrenderPanel() {
    game_Gui->surrenderPanel->setActive(false);
}

// Does the immediate part of the step into battle; the fades and the spawning follow in
// `StartGame_CR`.
void Ui_Manager::StartGame() {
    astarManager->loadGraph(level_Manager->lastDesign);
    ChangeCamera(CustomCameraType::Best);
    level_Manager->leaveSetUp();
    restart("StartGame_CR", StartGame_CR());
}

Sequence Ui_Manager::StartGame_CR() {
    whichGuiIsOpen = WhichGuiIsOpen::Between;
    CanvasGroup& setUp = setUpArmy_Gui->thisCanvasGroup();
    // The set-up takes no more input while it fades, so the armies cannot be changed on the way
    // out.
    setUp.interactable = false;
    Sequence fadeOut = rampAlpha(setUp, 1, 0, 0.5f);
    co_await fadeOut;

    // The armies are spawned while the set-up is fully transparent. Only then is it closed, and
    // its alpha and input are restored for the next opening.
    StartGameMode();
    CloseSetUpArmyPanel();
    setUp.alpha = 1;
    setUp.interactable = true;

    Game_Gui& hud = *game_Gui;
    CloseSurrenderPanel();
    hud.pause_Btn->object().setActive(level_Manager->gameMode != GameMode::Multiplayer);
    // Pausing has to wait for `gc->Begin()`, so the button stays dead during the fade. `Between`
    // keeps the back key out for the same time.
    hud.pause_Btn->interactable = false;
    hud.surrender_Btn->object().setActive(false);
    hud.SetCanvas(true);
    // `GameOverBegin` switched this off at the end of the battle before.
    hud.thisCanvasGroup().interactable = true;
    Sequence fadeIn = rampAlpha(hud.thisCanvasGroup(), 0, 1, 0.4f);
    co_await fadeIn;

    hud.pause_Btn->interactable = true;
    gc->Begin();
    if (level_Manager->gameMode == GameMode::Multiplayer) restart("keepBattleTime", keepBattleTime());
    whichGuiIsOpen = WhichGuiIsOpen::Game_Gui;
}

// The order matters: old lists are emptied, both armies are spawned, and the bot list is finalized
// when it is complete. `None` and `Tutorial` spawn nothing here.
void Ui_Manager::StartGameMode() {
    Level_Manager& levels = *level_Manager;
    if (levels.gameMode == GameMode::None || levels.gameMode == GameMode::Tutorial) return;
    levels.ResetBotList();
    levels.ResetLevelsArmy();
    levels.SpawnPlayerArmy();
    levels.gameMode == GameMode::Levels ? levels.SpawnLevelsArmy() : levels.SpawnEnemyArmy();
    // Both players share the room, so its id gives their two devices the same seed. It must be set
    // before `gc->Begin()`.
    if (levels.gameMode == GameMode::Multiplayer) gc->seedNextBattle(std::uint64_t(netManager->GetRoomID()));
    levels.FinalizeBotList();
}

void Ui_Manager::Pause() {
    ResetJoysticks();
    whichGuiIsOpen = WhichGuiIsOpen::Pause_Gui;
    pause_Gui->Show();
    game_Gui->SetCanvas(false);
    gc->Pause(true);
    gameClock().timeScale = 0;
}

// Shared by `Resume` and `Surrender`; only `Resume` goes on to release `gc` from its pause.
void Ui_Manager::RestartPause() {
    whichGuiIsOpen = WhichGuiIsOpen::Game_Gui;
    pause_Gui->Close();
    game_Gui->SetCanvas(true);
    gameClock().timeScale = 1;
}

void Ui_Manager::Resume() {
    RestartPause();
    gc->Pause(false);
}

void Ui_Manager::Surrender() {
    RestartPause();
    // Giving up a custom battle counts as a draw, in other modes as a defeat.
    gc->RushGameOver(level_Manager->gameMode == GameMode::Custom ? BattleResult::Draw : BattleResult::Defeat);
}

void Ui_Manager::MainMenu() {
    // Stopped first, so that the time cannot run out on a battle that is being cleared away.
    stopBattleClock();
    audio_Manager->SwitchBackgroundMusic(BackgroundMusic::MENU);
    whichGuiIsOpen = WhichGuiIsOpen::CanQuit;
    gameOver_Gui->Close();
    pause_Gui->Close();
    game_Gui->SetCanvas(false);
    main_Gui->Show();
    gc->ResetEverything();
    leaveField();
    // The menu can be reached from a pause, which left the scale at 0.
    gameClock().timeScale = 1;
}

void Ui_Manager::GameOverBegin() {
    // A battle decided by fighting must not be decided again by the clock.
    stopBattleClock();
    whichGuiIsOpen = WhichGuiIsOpen::Between;
    CloseSurrenderPanel();
    game_Gui->thisCanvasGroup().interactable = false;
    game_Gui->cameraBest->canPlay = false;
    ResetJoysticks();
    GameOverEnd();
}

void Ui_Manager::GameOverEnd() {
    constexpr float duration = 1.2f;
    game_Gui->SetCanvas(false);
    gameOver_Gui->Show();

    CanvasGroup& group = gameOver_Gui->thisCanvasGroup();
    // `Restart` switches this off, so it has to be switched on for each new result.
    group.interactable = true;
    group.alpha = 0;
    group.fadeTo(1, duration).ease(Ease::OutCirc);
    gameOver_Gui->thisRect->setLocalScale(Vec3(1.2f));
    tweenScale(*gameOver_Gui->thisRect, Vec3(1), duration).ease(Ease::OutCirc);
    // The results start flat, with no height, and spring open while the whole screen fades in and
    // shrinks from 1.2 to 1.
    gameOver_Gui->resultsRect->setLocalScale({1, 0, 1});
    tweenScale(*gameOver_Gui->resultsRect, Vec3(1), duration).ease(Ease::OutElastic);
}

// A battle itself grants nothing: its rewards come from the server.
void Ui_Manager::SetConsumablesReward(BattleResult) {
    preferences().save();
}

void Ui_Manager::Restart() {
    // Runs behind the opaque overlay. The old battle is cleared before `Restart_GameMode` puts new
    // armies on the field.
    const auto swap = [this] {
        gameOver_Gui->Close();
        OpenSetUpArmyPanel();
        gc->ResetEverything();
        Restart_GameMode();
    };
    // Online the restart ends on the matching screen, which has set the front value itself.
    const auto done = [this] {
        if (setUpArmy_Gui->isShown()) whichGuiIsOpen = WhichGuiIsOpen::SetUpArmy_Gui;
    };
    // Blocks a second press while the overlay is still closing over the result.
    gameOver_Gui->thisCanvasGroup().interactable = false;
    restart("Restart_CR", animation_Gui->fadeThrough(swap, done));
}

void Ui_Manager::Restart_GameMode() {
    Level_Manager& levels = *level_Manager;
    if (levels.gameMode == GameMode::Multiplayer) {
        levels.ResetMultiplayer();
        // The swap has already opened the set-up panel, so it is closed again here. The matching
        // screen must open after `MainMenu`, which sets the front value to `CanQuit`.
        MainMenu();
        CloseSetUpArmyPanel();
        OpenMultiplayerConnectInstantly();
        return SetAvailableTexts();
    }

    openPlacementAreas();
    // Only a won level moves on. A lost or drawn one is loaded again, with the army that was used.
    const bool advance = levels.gameMode == GameMode::Levels && levels.battleResult == BattleResult::Win;
    if (advance) {
        log::debug("this.level_Manager.levelIndex:{}", levels.levelIndex);
        levels.SetTargetLevel();
    }
    if (levels.gameMode == GameMode::Levels) loadLevel();
    if (!advance) levels.SpawnArmyUsedValues();
    ChangeCamera(CustomCameraType::Setup);
    SetLevelButtons();
    SetAvailableTexts();
}

void Ui_Manager::Gamecount_down() {
    // A start that arrives after the battle is decided must not revive the clock.
    if (gc->outcome) return;
    cancelInvoke("ReceiveGame_Time");
    // This is the value that `keepBattleTime` waits for.
    battleSeconds_ = GameTime;
    game_Gui->timerBlock().setActive(true);
    invokeRepeating("ReceiveGame_Time", 1, 1, [this] { ReceiveGame_Time(); });
    ReceiveGame_Time();
}

// Counts until the fight begins. A clock that runs out before then ends nothing.
void Ui_Manager::ReceiveGame_Time() {
    GameSetTime(GameTime, FillGameTime);
    // Starting at 2, the calls count 2, 1, 0, and the next one finds -1 and ends the repetition.
    if (GameTime < 0) return cancelInvoke("ReceiveGame_Time");
    --GameTime;
}

void Ui_Manager::GameSetTime(int time, int filltime) {
    game_Gui->Time_text->text = std::to_string(time);
    // The ring fills as time passes: 15 of 60 seconds left gives 0.75. Without a known length it
    // is full, which also avoids a division by zero.
    game_Gui->Time_Img->fillAmount = filltime > 0 ? 1 - float(time) / float(filltime) : 1;
}

// The server's start reaches the two devices at different moments. So from its first frame the fight keeps the time by
// its own clock, which a seeded battle starts at 0, and the time is up on the same frame for both.
Sequence Ui_Manager::keepBattleTime() {
    for (;;) {
        co_await nextFrame();
        // The server's start may not have come yet; until then the fight goes on untimed.
        if (battleSeconds_.value_or(0) <= 0) continue;
        // From here this loop alone writes `GameTime`, so the once-a-second count has to stop.
        cancelInvoke("ReceiveGame_Time");
        // With 60 seconds given and the fight at 10.3, 10.3 + 1.9 is cut to 12 and 48 is shown.
        // Zero still counts as time left, so the end comes at 59.1, when the result is -1.
        GameTime = *battleSeconds_ - int(gameClock().now() + onlineLeadIn);
        GameSetTime(GameTime, FillGameTime);
        if (GameTime < 0) break;
    }
    timeOut();
}

// The side with the more valuable surviving army wins: 120 against 80 is a win, and equal values
// are a draw.
void Ui_Manager::timeOut() {
    const int own = level_Manager->RemainArmyPrice, theirs = level_Manager->EnemyRemainArmyPrice;
    log::error("~~~~~~~~~~{}", level_Manager->isPlayer ? "True" : "False");
    log::error("{}~~~~~~~~~~{}", own, theirs);
    gc->GameOver(own > theirs ? BattleResult::Win : own == theirs ? BattleResult::Draw : BattleResult::Defeat);
}

void Ui_Manager::stopBattleClock() {
    cancelInvoke("ReceiveGame_Time");
    stop("keepBattleTime");
    // Without this the next online battle would start timing with the old length before its own
    // start had arrived.
    battleSeconds_.reset();
}

}  // namespace vexa
