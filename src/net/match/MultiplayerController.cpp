/*
 * Passes army changes and results to the server and applies the opponent's changes to the set-up.
 * Own changes wait in `unanswered_` in the order sent; an answer names no change, so
 * `Receive_ChangeAnswered` matches it to the oldest. `accepted_` holds the army that the server
 * has agreed to, and `armyAfter` applies waiting changes to a copy of it when the field must be
 * rebuilt. `Receive_AddEnemie` begins a new match, and `Receive_Start` voids the changes that are
 * still unanswered.
 */
#include "net/match/MultiplayerController.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/result/GameOver_Gui.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "net/NetManager.h"
#include "setup/Level_Manager.h"
#include "setup/screens/SetUpArmy_Gui.h"
#include "ui/hub/Ui_Manager.h"

namespace vexa {

VEXA_COMPONENT(MultiplayerController);

void MultiplayerController::Send_AddArmy(int armyID, int id, int level, float xPos, float zPos, float health,
                                         float demage, float a_speed) {
    // Listed before the request goes out, so that its answer finds it. Health, damage and speed
    // are sent but not kept.
    unanswered_.push_back({Change::Kind::place, {Army(armyID), id, level, xPos, zPos}});
    uiHub().netManager->setSoldierReq(armyID, id, level, xPos, zPos, health, demage, a_speed);
}

void MultiplayerController::Send_RemoveArmy(int armyID, int id) {
    unanswered_.push_back({Change::Kind::remove, {Army(armyID), id}});
    uiHub().netManager->cleanSoldierReq(id);
}

void MultiplayerController::Send_ClearArmy() {
    unanswered_.push_back({Change::Kind::clear});
    uiHub().netManager->cleanRoundArmyReq();
}

void MultiplayerController::Send_Ready() {
    uiHub().netManager->gamePrepareReq();
}

void MultiplayerController::Send_Won(int star) {
    uiHub().netManager->gameResultUploadReq(BattleResult::Win, star);
}

void MultiplayerController::Send_Lost(int star) {
    uiHub().netManager->gameResultUploadReq(BattleResult::Defeat, star);
}

void MultiplayerController::Send_Draw() {
    uiHub().netManager->gameResultUploadReq(BattleResult::Draw, 0);
}

void MultiplayerController::Receive_AddEnemie(std::string_view playerName, std::string_view enemyName, int playerElo,
                                              int enemyElo, int myTeamId, int environment, int readyTime) {
    const auto label = [](std::string_view name, int score) { return fmt::format("{} ({})", name, score); };
    uiHub().OpenMultiplayerSetupArmy(label(playerName, playerElo), label(enemyName, enemyElo), myTeamId == 1,
                                     LevelDesign(environment), readyTime);
    gameState = GameState::ready;
    accepted_.clear();
    // Changes from the last match stay listed, because their answers may still come and would
    // otherwise be matched to new ones.
    for (Change& change : unanswered_) change.counts = false;
}

// The opponent's changes and ready signal are ignored unless this holds.
bool MultiplayerController::settingUp() const {
    return inMatch() && !uiHub().multiplayerStarted;
}

void MultiplayerController::Receive_AddArmy(int armyID, int id, int level, float xPos, float zPos) {
    if (settingUp()) uiHub().level_Manager->AddEnemyValuesMultiPlayer(armyID, id, level, xPos, zPos);
}

void MultiplayerController::Receive_RemoveArmy(int id) {
    if (settingUp()) uiHub().level_Manager->RemoveEnemyValuesMultiPlayer(id);
}

void MultiplayerController::Receive_ClearArmy() {
    if (settingUp()) uiHub().MultiplayerEnemyClearAmy();
}

void MultiplayerController::Receive_Ready() {
    if (settingUp()) uiHub().MultiplayerEnemyReady();
}

void MultiplayerController::Receive_EloResult(int trophies) {
    uiHub().gameOver_Gui->OpenTrophies(trophies);
}

// True if the answer settled a change that still counted.
bool MultiplayerController::Receive_ChangeAnswered(bool accepted) {
    if (unanswered_.empty()) return false;
    const Change answered = unanswered_.front();
    unanswered_.pop_front();
    if (!answered.counts) return false;
    // With unit 1 accepted and units 2 and 3 waiting, a refusal of 2 puts 1 and 3 on the field.
    if (accepted) {
        // Moves the agreed army on by this one change; those still waiting are left out.
        accepted_ = armyAfter({answered});
    } else {
        // A refused change stands on neither field. Those after it may yet be taken.
        restoreArmy(armyAfter(unanswered_));
    }
    return true;
}

void MultiplayerController::Receive_Start() {
    int late = 0;
    // Adds one for a change that still counted and voids it, so three entries of which one is
    // already void make 2. They stay listed for their answers.
    for (Change& change : unanswered_) late += std::exchange(change.counts, false);
    if (late == 0) return;
    log::info("Took back {} changes that reached the server after the start", late);
    restoreArmy(accepted_);
}

bool MultiplayerController::awaitsAnswers() const {
    return std::ranges::any_of(unanswered_, &Change::counts);
}

// Applies the changes in the order sent, since a clear removes what was placed before it but not
// what comes after.
std::vector<OnlineUnit> MultiplayerController::armyAfter(const std::deque<Change>& changes) const {
    std::vector<OnlineUnit> army = accepted_;
    for (const Change& change : changes) {
        if (!change.counts) continue;
        switch (change.kind) {
            case Change::Kind::place: army.push_back(change.unit); break;
            case Change::Kind::remove:
                std::erase_if(army, [&](const OnlineUnit& unit) { return unit.id == change.unit.id; });
                break;
            case Change::Kind::clear: army.clear(); break;
        }
    }
    return army;
}

// Does nothing unless the multiplayer set-up is on screen, so an answer that comes after it has
// closed leaves the field alone.
void MultiplayerController::restoreArmy(const std::vector<OnlineUnit>& army) const {
    Level_Manager& levels = *uiHub().level_Manager;
    if (inMatch() && levels.gameMode == GameMode::Multiplayer && uiHub().setUpArmy_Gui->isShown()) {
        levels.restoreOwnArmy(army);
    }
}

}  // namespace vexa
