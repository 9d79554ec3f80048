// Missions, sign-in, rankings, the reward tracks and the event. Replies come in the order of their requests, so a
// handler asks first for whatever a later redraw needs.
#include "data/records/PropIds.h"
#include "data/store/LocalStore_Saves.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "lobby/chests/BoxOpen_Gui.h"
#include "lobby/event/Celebration_Gui.h"
#include "lobby/ranking/Rank_Gui.h"
#include "lobby/signin/Sign_Gui.h"
#include "lobby/tracks/BattleGift_Gui.h"
#include "lobby/tracks/MedalManager.h"
#include "lobby/tracks/Medal_Gui.h"
#include "net/NetManager.h"
#include "net/protocol/Envelopes.h"
#include "setup/levels/Level_Gui.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/host/ADManger.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/lobby/Main_Gui.h"

namespace vexa {
namespace {

void offerSignInVideo() {
    // Without a video to offer, the player isn't asked at all.
    if (!uiHub().adManger->canOfferVideo()) return;
    uiHub().message_Gui->OpenYesNoMessage("观看视频可以获赠20钻石哦",
                                          [] { uiHub().adManger->Video(RewardType::sign_more_diamond); });
}

}  // namespace

// Missions and the sign-in

void NetManager::getAllMissionInfoReq() {
    Packet(pb::makeRequest(pb::GetAllMissionInfoReq{}));
}

void NetManager::getPlayerMissionInfoReq() {
    Packet(pb::makeRequest(pb::GetPlayerMissionInfoReq{}));
}

void NetManager::getPlayerMissionInfoResp(const pb::GetPlayerMissionInfoResp& resp) {
    // The sign-in is a mission among the others in this reply. The flag records whether anything
    // besides it was listed.
    bool listsChapter = false;
    for (const pb::PlayerMissionStatus& mission : resp.playerMissionStatus) {
        if (mission.missionId == Sign_Gui::missionId) {
            // Kept in the manager as well as passed to the screen.
            SignIsCompleted = mission.Completed;
            uiHub().sign_Gui->refresh(mission.Completed);
        } else {
            listsChapter = true;
        }
    }
    // A reply with the sign-in alone, or with no missions, must not overwrite the saved chapter
    // rewards.
    if (!listsChapter) return;
    // Saves the whole list, including a sign-in entry if there is one.
    LocalStore_Saves::SaveLevelRewardsGet(resp.playerMissionStatus);
    uiHub().level_Gui->refreshChapterStars();
}

void NetManager::getPlayerMissionRewardsReq(int missionId) {
    Packet(pb::makeRequest(pb::GetPlayerMissionRewardsReq{missionId}));
}

void NetManager::getPlayerMissionRewardsResp(const pb::GetPlayerMissionRewardsResp& resp) {
    const bool isSignIn = resp.missionId == Sign_Gui::missionId;
    // Must go out before getPlayerMissionInfoReq below. That reply redraws the sign-in screen,
    // which by then needs the new RewardInfos.
    if (isSignIn) getPlayerSignInfoReq();
    // The video offer follows the reward window for the sign-in alone; other missions pass an
    // empty Action.
    uiHub().message_Gui->OpenRewardMessage(resp.Rewards, isSignIn ? Action(offerSignInVideo) : Action());
    getPlayerPropListReq();
    getPlayerMissionInfoReq();
}

void NetManager::getPlayerSignInfoReq() {
    Packet(pb::makeRequest(pb::GetPlayerSignInfoReq{}));
}

void NetManager::getPlayerSignInfoResp(const pb::GetPlayerSignInfoResp& resp) {
    // Stores without redrawing. The redraw comes from getPlayerMissionInfoResp, which is why
    // callers ask for the sign info first.
    uiHub().sign_Gui->RewardInfos = resp.signInfoes;
}

void NetManager::reissueSignReq() {
    Packet(pb::makeRequest(pb::ReissueSignReq{}));
}

void NetManager::reissueSignResp(const pb::ReissueSignResp& resp) {
    getPlayerPropListReq();
    // Same order as after a normal sign-in: sign info first, then the mission info that redraws
    // the screen.
    getPlayerSignInfoReq();
    getPlayerMissionInfoReq();
    uiHub().message_Gui->OpenRewardMessage(resp.Rewards);
}

// Rankings

void NetManager::getPlayerRankListReq(int rankType) {
    // Type 1 starts a new round. Replies are appended, so a list's position follows the order of
    // asking: types 1, 2, 3 land at 0, 1, 2. Asking for type 1 later in the round would wipe what
    // had already arrived.
    if (rankType == 1) {
        uiHub().rank_Gui->playerInfo.clear();
        uiHub().rank_Gui->MyPlayerInfo.clear();
    }
    Packet(pb::makeRequest(pb::GetPlayerRankListReq{rankType}));
}

void NetManager::getPlayerRankListResp(const pb::GetPlayerRankListResp& resp) {
    // With nobody ranked there is nothing to open, so the button is disabled.
    uiHub().main_Gui->leaderboard_Btn->interactable = !resp.rankLists.empty();
    // Both vectors grow by one per reply, so the same index gives a ranking and the player's own
    // place in it.
    uiHub().rank_Gui->playerInfo.push_back(resp.rankLists);
    uiHub().rank_Gui->MyPlayerInfo.push_back(resp.rankInfo);
}

void NetManager::getGuildRandListReq() {
    Packet(pb::makeRequest(pb::GetGuildRankListReq{}));
}

void NetManager::getGuildRandListResp(const pb::GetGuildRankListResp& resp) {
    Rank_Gui& screen = *uiHub().rank_Gui;
    // The guild tab is hidden while no guild is ranked.
    screen.unionToggle->object().setActive(!resp.rankLists.empty());
    screen.MyGuildInfo = resp.rankInfo;
    screen.GuildInfo = resp.rankLists;
}

// The rank-reward track

void NetManager::getPlayerRankRewardInfoReq() {
    Packet(pb::makeRequest(pb::GetPlayerRankRewardInfoReq{}));
}

void NetManager::getPlayerRankRewardInfoResp(const pb::GetPlayerRankRewardInfoResp& resp) {
    uiHub().battlegift_Gui->refreshGiftState(resp.rankRewardReceiveds);
}

void NetManager::getPlayerRankMileStoneGiftInfoReq() {
    Packet(pb::makeRequest(pb::GetPlayerRankMileStoneGiftInfoReq{}));
}

void NetManager::getRankRewardReq(int score) {
    Packet(pb::makeRequest(pb::GetRankRewardReq{score}));
}

void NetManager::getRankRewardResp(const pb::GetRankRewardResp& resp) {
    rankRewardsClaimed(resp.Rewards);
}

void NetManager::getAllRankRewardReq() {
    Packet(pb::makeRequest(pb::GetAllRankRewardReq{}));
}

void NetManager::getAllRankRewardResp(const pb::GetAllRankRewardResp& resp) {
    rankRewardsClaimed(resp.Rewards);
}

// Shared by the single and the collective claim. The track is fetched again instead of being
// marked here, so its state comes from the server in both cases.
void NetManager::rankRewardsClaimed(const std::vector<pb::Prop>& rewards) {
    getPlayerPropListReq();
    getPlayerRankRewardInfoReq();
    uiHub().message_Gui->OpenRewardMessage(rewards);
}

// The medal track

void NetManager::getPlayerMonthCardRewardsInfoReq() {
    Packet(pb::makeRequest(pb::GetPlayerMonthCardRewardsInfoReq{}));
}

void NetManager::getPlayerMonthCardRewardsInfoResp(const pb::GetPlayerMonthCardRewardsInfoResp& resp) {
    // The stars and the track's entries are both stored before refreshUI draws them.
    LocalStore_Saves::SaveMedalStars(resp.starCount);
    uiHub().medalManager->SetMedalInfos(resp.Infos);
    uiHub().Medal_Gui->refreshUI();
}

void NetManager::getPlayerMonthCardRewardReq(int type, int day) {
    Packet(pb::makeRequest(pb::GetPlayerMonthCardRewardReq{type, day}));
}

void NetManager::getPlayerMonthCardRewardResp(const pb::GetPlayerMonthCardRewardResp& resp) {
    getPlayerMonthCardRewardsInfoReq();
    getPlayerPropListReq();
    // The track is taken from what the medal screen has selected when the reply arrives, not from
    // the reply.
    if (uiHub().Medal_Gui->currentType == MedalManager::normalTrack) {
        // Rewards of the normal track are presented as the content of one Task chest; Openboxs
        // takes a list, hence the vector with a single element.
        std::vector<BoxInfo> chests{{int(Treasure::Task), resp.Rewards}};
        uiHub().boxopen_Gui->Openboxs(chests);
    } else {
        uiHub().message_Gui->OpenRewardMessage(resp.Rewards);
    }
}

// The event

void NetManager::getPlayerActivityInfoReq() {
    // Asked for first, so the new balances are stored before ReflashInfo redraws the event.
    getPlayerPropListReq();
    Packet(pb::makeRequest(pb::GetPlayerActivityInfoReq{}));
}

void NetManager::getPlayerActivityInfoResp(const pb::GetPlayerActivityInfoResp& resp) {
    uiHub().celebration_Gui->ReflashInfo(resp.activityInfo);
}

void NetManager::exchangeActivityRewardReq(int act_id, const std::vector<pb::Prop>& list) {
    Packet(pb::makeRequest(pb::ExchangeActivityRewardReq{act_id, list}));
}

void NetManager::exchangeActivityRewardResp(const pb::ExchangeActivityRewardResp& resp) {
    // The refresh waits in the callback, so balances and event info are not requested when the
    // reply arrives. The callback holds this, so the manager must live until it has run.
    uiHub().message_Gui->OpenRewardMessage(resp.Rewards, [this] {
        getPlayerActivityInfoReq();
        uiHub().celebration_Gui->PopChoose->setActive(false);
    });
}

}  // namespace vexa
