#include "net/match/MultiplayerController.h"

#include <fmt/core.h>

#include "battle/result/GameOver_Gui.h"
#include "engine/scene/ComponentType.h"
#include "net/NetManager.h"
#include "setup/Level_Manager.h"
#include "ui/hub/Ui_Manager.h"

namespace vexa {

VEXA_COMPONENT(MultiplayerController);

void MultiplayerController::Send_AddArmy(int armyID, int id, int level, float xPos, float zPos, float health,
                                         float demage, float a_speed) {
    uiHub().netManager->setSoldierReq(armyID, id, level, xPos, zPos, health, demage, a_speed);
}

void MultiplayerController::Send_RemoveArmy(int, int id) {
    uiHub().netManager->cleanSoldierReq(id);
}

void MultiplayerController::Send_ClearArmy() {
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
}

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

}  // namespace vexa
