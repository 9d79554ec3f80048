// Guilds.
#include "net/NetManager.h"
#include "net/protocol/Envelopes.h"

namespace vexa {

void NetManager::getPlayerGuildInfoReq() {
    Packet(pb::makeRequest(pb::GetPlayerGuildInfoReq{}));
}

void NetManager::getPlayerGuildInfoResp(const pb::GetPlayerGuildInfoResp&) {}

void NetManager::getGuildMemberInfoResp(const pb::GetGuildMemberInfoResp&) {}

void NetManager::createGuildResp(const pb::CreateGuildResp&) {}

void NetManager::changeGuildInfoResp(const pb::ChangeGuildInfoResp&) {}

void NetManager::changeGuildMemberRightResp(const pb::ChangeGuildMemberRightResp&) {}

void NetManager::getRecommendGuildResp(const pb::GetRecommendGuildResp&) {}

void NetManager::searchGuildResp(const pb::SearchGuildResp&) {}

void NetManager::joinGuildResp(const pb::JoinGuildResp&) {}

void NetManager::joinGuildBDC(const pb::JoinGuildBDC&) {}

void NetManager::approveJoinGuildResp(const pb::ApproveJoinGuildResp&) {}

void NetManager::approveJoinGuildBDC(const pb::ApproveJoinGuildBDC&) {}

void NetManager::getJoinGuildRequestListResp(const pb::GetJoinGuildRequestListResp&) {}

void NetManager::quitGuildResp(const pb::QuitGuildResp&) {}

void NetManager::disbandGuildResp(const pb::DisbandGuildResp&) {}

}  // namespace vexa
