// Missions, sign-in, rankings, the reward tracks and the event.
#include "net/NetManager.h"
#include "net/protocol/Envelopes.h"

namespace vexa {

void NetManager::getPlayerMissionInfoReq() {
    Packet(pb::makeRequest(pb::GetPlayerMissionInfoReq{}));
}

void NetManager::getPlayerMissionRewardsReq(int missionId) {
    Packet(pb::makeRequest(pb::GetPlayerMissionRewardsReq{missionId}));
}

void NetManager::getPlayerMonthCardRewardsInfoReq() {
    Packet(pb::makeRequest(pb::GetPlayerMonthCardRewardsInfoReq{}));
}

void NetManager::getPlayerRankListReq(int rankType) {
    Packet(pb::makeRequest(pb::GetPlayerRankListReq{rankType}));
}

void NetManager::getGuildRandListReq() {
    Packet(pb::makeRequest(pb::GetGuildRankListReq{}));
}

void NetManager::getPlayerSignInfoReq() {
    Packet(pb::makeRequest(pb::GetPlayerSignInfoReq{}));
}

void NetManager::getPlayerMissionInfoResp(const pb::GetPlayerMissionInfoResp&) {}

void NetManager::getPlayerMissionRewardsResp(const pb::GetPlayerMissionRewardsResp&) {}

void NetManager::getPlayerMonthCardRewardResp(const pb::GetPlayerMonthCardRewardResp&) {}

void NetManager::getPlayerMonthCardRewardsInfoResp(const pb::GetPlayerMonthCardRewardsInfoResp&) {}

void NetManager::getPlayerRankListResp(const pb::GetPlayerRankListResp&) {}

void NetManager::getGuildRandListResp(const pb::GetGuildRankListResp&) {}

void NetManager::getRankRewardResp(const pb::GetRankRewardResp&) {}

void NetManager::getPlayerRankRewardInfoResp(const pb::GetPlayerRankRewardInfoResp&) {}

void NetManager::getPlayerSignInfoResp(const pb::GetPlayerSignInfoResp&) {}

void NetManager::getPlayerActivityInfoResp(const pb::GetPlayerActivityInfoResp&) {}

void NetManager::exchangeActivityRewardResp(const pb::ExchangeActivityRewardResp&) {}

void NetManager::reissueSignResp(const pb::ReissueSignResp&) {}

void NetManager::getAllRankRewardResp(const pb::GetAllRankRewardResp&) {}

}  // namespace vexa
