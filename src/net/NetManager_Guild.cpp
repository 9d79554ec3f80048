// Guilds. Most replies ask for fresh lists, so that the screens always show what the server last sent.
#include "data/store/LocalStore_Account.h"
#include "lobby/guild/Union_Chat.h"
#include "lobby/guild/Union_Gui.h"
#include "lobby/guild/Union_Main.h"
#include "net/NetManager.h"
#include "net/protocol/Envelopes.h"
#include "net/protocol/GuildRight.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/lobby/Main_Gui.h"

namespace vexa {
namespace {

// Shorthand for the guild's chat panel. It dereferences both pointers, so the guild screen must
// already exist when a guild reply is handled.
Union_Chat& hall() {
    return *uiHub().union_Gui->ChatPanel;
}

Union_Main& joinView() {
    return *uiHub().union_Gui->MainPanel;
}

// Shared ending for quitting and disbanding: shows the farewell and hands the guild and main
// screens to OpenPanel. It does not touch the stored guild id.
void leaveHall(std::string farewell) {
    uiHub().message_Gui->OpenOKMessage(std::move(farewell));
    uiHub().OpenPanel(*uiHub().union_Gui, *uiHub().main_Gui);
}

}  // namespace

void NetManager::getPlayerGuildInfoReq() {
    Packet(pb::makeRequest(pb::GetPlayerGuildInfoReq{}));
}

// The place where guild membership is brought up to date. Creating, joining, quitting and changing
// ranks all lead back here through getPlayerGuildInfoReq.
void NetManager::getPlayerGuildInfoResp(const pb::GetPlayerGuildInfoResp& resp) {
    // A player without a guild is stored as 0, which clears the id of a guild just left.
    LocalStore_Account::SaveGuildID(resp.guildInfo ? resp.guildInfo->guildId : 0);
    if (!resp.guildInfo) return;
    // Set before the redraw, because RefreshMain is given the guild's data but not the player's
    // right in it.
    hall().GuildRight = resp.guildRight;
    hall().RefreshMain(*resp.guildInfo);
    uiHub().union_Gui->showChatPanel();
    // Only officers ask for the list of join requests, and they do so on every refresh of the
    // guild's data.
    if (guild_right::isOfficer(resp.guildRight)) getJoinGuildRequestListReq();
}

void NetManager::getGuildMemberInfoReq(std::int64_t guildId) {
    Packet(pb::makeRequest(pb::GetGuildMemberInfoReq{guildId}));
}

void NetManager::getGuildMemberInfoResp(const pb::GetGuildMemberInfoResp& resp) {
    hall().RefreshMemberPanel(resp.memberInfos);
}

void NetManager::createGuildReq(const std::string& name, const std::string& manifesto, int badge) {
    Packet(pb::makeRequest(pb::CreateGuildReq{name, manifesto, badge}));
}

// Nothing is taken from this reply. The new guild's id is stored and its hall shown when the guild
// info arrives.
void NetManager::createGuildResp(const pb::CreateGuildResp&) {
    getPlayerGuildInfoReq();
    getPlayerPropListReq();
}

void NetManager::changeGuildInfoReq(std::int64_t guildId, const std::string& manifesto, const std::string& notice,
                                    int badge) {
    Packet(pb::makeRequest(pb::ChangeGuildInfoReq{guildId, manifesto, notice, badge}));
}

void NetManager::changeGuildInfoResp(const pb::ChangeGuildInfoResp&) {
    hall().ChangeChatPanel();
    uiHub().message_Gui->OpenOKMessage("联盟信息修改成功");
}

void NetManager::changeGuildMemberRightReq(std::int64_t guildId, std::int64_t memberId, int right) {
    Packet(pb::makeRequest(pb::ChangeGuildMemberRightReq{guildId, memberId, right}));
}

// The player's own right and the member list come from separate replies, so both are requested.
// The id used is the stored one, as the first request has not been answered yet.
void NetManager::changeGuildMemberRightResp(const pb::ChangeGuildMemberRightResp&) {
    uiHub().message_Gui->OpenOKMessage("职位变更成功");
    getPlayerGuildInfoReq();
    getGuildMemberInfoReq(LocalStore_Account::LoadGuildID());
}

void NetManager::getRecommendGuildReq() {
    Packet(pb::makeRequest(pb::GetRecommendGuildReq{}));
}

// Recommendations and search results fill the same view, so whichever reply arrives last is what
// the player sees.
void NetManager::getRecommendGuildResp(const pb::GetRecommendGuildResp& resp) {
    joinView().refreshJoinView(resp.guildInfos);
}

void NetManager::searchGuildReq(const std::string& name) {
    Packet(pb::makeRequest(pb::SearchGuildReq{name}));
}

void NetManager::searchGuildResp(const pb::SearchGuildResp& resp) {
    joinView().refreshJoinView(resp.guildInfos);
}

void NetManager::joinGuildReq(std::int64_t guildId) {
    Packet(pb::makeRequest(pb::JoinGuildReq{guildId}));
}

// Asking to join does not make the player a member, so no guild data is fetched yet;
// approveJoinGuildBDC does that.
void NetManager::joinGuildResp(const pb::JoinGuildResp&) {
    joinView().DisJoinBtn();
}

void NetManager::joinGuildBDC(const pb::JoinGuildBDC&) {
    uiHub().main_Gui->setRedPoint("union", true);
}

void NetManager::approveJoinGuildReq(std::int64_t guildId, std::int64_t userId, int approval) {
    Packet(pb::makeRequest(pb::ApproveJoinGuildReq{guildId, userId, approval}));
}

void NetManager::approveJoinGuildResp(const pb::ApproveJoinGuildResp&) {
    getGuildMemberInfoReq(LocalStore_Account::LoadGuildID());
}

// Fetching the guild info also stores the guild id that the member requests depend on.
void NetManager::approveJoinGuildBDC(const pb::ApproveJoinGuildBDC&) {
    getPlayerGuildInfoReq();
    uiHub().main_Gui->setRedPoint("union", true);
}

void NetManager::getJoinGuildRequestListReq() {
    Packet(pb::makeRequest(pb::GetJoinGuildRequestListReq{}));
}

void NetManager::getJoinGuildRequestListResp(const pb::GetJoinGuildRequestListResp& resp) {
    hall().RefreshApprovaPanel(resp.reqLists);
}

void NetManager::quitGuildReq() {
    Packet(pb::makeRequest(pb::QuitGuildReq{}));
}

// The screen is left at once, without waiting for the guild info. That later reply, when it names
// no guild, sets the stored id to 0.
void NetManager::quitGuildResp(const pb::QuitGuildResp&) {
    getPlayerGuildInfoReq();
    leaveHall("您已退出联盟");
}

void NetManager::disbandGuildReq() {
    Packet(pb::makeRequest(pb::DisbandGuildReq{}));
}

// Same course as quitting, with the stored id again cleared by the guild info reply.
void NetManager::disbandGuildResp(const pb::DisbandGuildResp&) {
    getPlayerGuildInfoReq();
    leaveHall("您已解散联盟");
}

}  // namespace vexa
