// Rooms and online matches.
#include "net/NetManager.h"
#include "net/protocol/Envelopes.h"

namespace vexa {

std::int64_t NetManager::GetEnemyID() const {
    return 0;
}

std::int64_t NetManager::GetRoomID() const {
    return 0;
}

void NetManager::enterRoomResp(const pb::EnterRoomResp&) {}

void NetManager::enterRoomBDC(const pb::EnterRoomBDC&) {}

void NetManager::setSoldierBDC(const pb::SetSoldierBDC&) {}

void NetManager::cleanSoldierBDC(const pb::CleanSoldierBDC&) {}

void NetManager::cleanRoundArmyBDC(const pb::CleanRoundArmyBDC&) {}

void NetManager::gamePrepareBDC(const pb::GamePrepareBDC&) {}

void NetManager::gameStartCountDownBDC(const pb::GameStartCountDownBDC&) {}

void NetManager::gameStartBDC(const pb::GameStartBDC&) {}

void NetManager::gameSettleReportBDC(const pb::GameSettleReportBDC&) {}

}  // namespace vexa
