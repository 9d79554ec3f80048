// Missions, sign-in, rankings, the reward tracks and the event.
#include "data/store/LocalStore_Saves.h"
#include "net/NetManager.h"
#include "net/protocol/Envelopes.h"
#include "setup/levels/Level_Gui.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/hub/Ui_Manager.h"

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

void NetManager::getPlayerMissionInfoResp(const pb::GetPlayerMissionInfoResp& resp) {
    LocalStore_Saves::SaveLevelRewardsGet(resp.playerMissionStatus);
    uiHub().level_Gui->refreshChapterStars();
}

void NetManager::getPlayerMissionRewardsResp(const pb::GetPlayerMissionRewardsResp& resp) {
    uiHub().message_Gui->OpenRewardMessage(resp.Rewards);
    getPlayerPropListReq();
    getPlayerMissionInfoReq();
}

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
