// Rooms and online matches. The server pairs two players, relays their set-ups and settles; each device fights the
// battle itself and reports what it saw.
#include "battle/result/GameOver_Gui.h"
#include "engine/core/Log.h"
#include "net/NetManager.h"
#include "net/match/MultiplayerConnect_Gui.h"
#include "net/match/MultiplayerController.h"
#include "net/protocol/Envelopes.h"
#include "setup/Level_Manager.h"
#include "ui/hub/Ui_Manager.h"

namespace vexa {
namespace {

using GameState = MultiplayerController::GameState;

constexpr int oneAgainstOne = 1;
// Stands in when the server's start message gives no positive duration.
constexpr int usualBattleSeconds = 180;

MultiplayerController& match() {
    return *uiHub().multiplayerController;
}

/// False once the player has given the search up, which the server may not have heard yet.
bool searching() {
    // The search window being open is itself the flag, so closing it is what makes late room
    // messages count as cancelled.
    return uiHub().multiplayerConnect_Gui->object().activeSelf();
}

/// The id of a team's player; 0 if it has none.
std::int64_t playerOf(const std::vector<pb::PlayerInGame>& team) {
    return team.empty() ? 0 : team.front().playerId;
}

}  // namespace

// Worked out from the room at each call. Anything but a match with the first player of team 1
// gives 2, even an empty team 1, so roomInfo must be filled before the answer means anything.
int NetManager::GetPlayTeamID() const {
    return playerOf(roomInfo->Team1s) == UserId ? 1 : 2;
}

int NetManager::GetEnemyTeamID() const {
    return GetPlayTeamID() == 1 ? 2 : 1;
}

// 0 until an opponent is in the room: with this player alone in team 1, Team2s is empty and
// playerOf returns 0.
std::int64_t NetManager::GetEnemyID() const {
    return playerOf(GetPlayTeamID() == 1 ? roomInfo->Team2s : roomInfo->Team1s);
}

std::int64_t NetManager::GetRoomID() const {
    return roomInfo->roomId;
}

void NetManager::enterRoomReq() {
    Packet(pb::makeRequest(pb::EnterRoomReq{oneAgainstOne}));
}

void NetManager::exitRoomReq() {
    Packet(pb::makeRequest(pb::ExitRoomReq{}));
}

// The reply is stored before anything else, because GetPlayTeamID further down reads the teams
// from roomInfo.
void NetManager::enterRoomResp(const pb::EnterRoomResp& resp) {
    *roomInfo = resp;
    match().gameState = GameState::room;
    // A cancel that overtook this reply had no room to leave yet.
    if (!searching()) return exitRoomReq();

    Level_Manager& levels = *uiHub().level_Manager;
    levels.multiArmyNumber = resp.roomInfo.battleUnitMax;
    // Both sides start from the same budget, the room's battleResourceMax.
    levels.userAvailableGold = levels.enemyAvailableGold = resp.roomInfo.battleResourceMax;
    levels.ResetMultiplayer();
    uiHub().multiplayerConnect_Gui->showSides(GetPlayTeamID() == 1);
}

void NetManager::enterRoomBDC(const pb::EnterRoomBDC& resp) {
    uiHub().multiplayerConnect_Gui->ReflashNewPlayer(resp.newPlayer.headId, resp.newPlayer.nickName);
    // The newcomer joins team 2. gameStartCountDownBDC needs a player in both teams, so without
    // this line the first player's set-up would not begin.
    roomInfo->Team2s.push_back(resp.newPlayer);
}

void NetManager::gameStartCountDownBDC(const pb::GameStartCountDownBDC& resp) {
    // The countdown may have been sent before the server heard of the cancel; it must not pull the
    // player into a set-up.
    if (!searching()) return;
    // front() below is undefined on an empty vector.
    if (roomInfo->Team1s.empty() || roomInfo->Team2s.empty()) {
        return log::error("Room {} began its set-up with an empty team", GetRoomID());
    }
    // Blue is team 1 and red team 2 on both devices, whoever is playing here. GetPlayTeamID,
    // passed along, tells the controller which one is its own.
    const pb::PlayerInGame &blue = roomInfo->Team1s.front(), &red = roomInfo->Team2s.front();
    match().Receive_AddEnemie(blue.nickName, red.nickName, blue.battleScore, red.battleScore, GetPlayTeamID(),
                              roomInfo->roomInfo.mapId, resp.secondCount);
}

void NetManager::setSoldierReq(int m_army_id, int m_id, int m_level, float m_xpos, float m_zpos, float health,
                               float demage, float a_speed) {
    log::error("health:{} demage:{} a_speed:{}", health, demage, a_speed);
    // The message takes m_id before m_army_id, the reverse of the parameters. Both are int, so a
    // mix-up would still compile.
    Packet(pb::makeRequest(pb::SetSoldierReq{{m_id, m_army_id, m_level, m_xpos, m_zpos, health, demage, a_speed}}));
}

void NetManager::setSoldierBDC(const pb::SetSoldierBDC& resp) {
    const pb::SoldierSetInfo& unit = resp.soldierSetInfo;
    // Ids, level and position are all that is passed on; the health, damage and speed of
    // setSoldierReq play no part here.
    match().Receive_AddArmy(unit.soldierId, unit.armyId, unit.soldierLevel, unit.xPosition, unit.zPosition);
}

void NetManager::cleanSoldierReq(int id) {
    Packet(pb::makeRequest(pb::CleanSoldierReq{id}));
}

void NetManager::cleanSoldierBDC(const pb::CleanSoldierBDC& resp) {
    match().Receive_RemoveArmy(resp.armyId);
}

void NetManager::cleanRoundArmyReq() {
    Packet(pb::makeRequest(pb::CleanRoundArmyReq{}));
}

void NetManager::cleanRoundArmyBDC(const pb::CleanRoundArmyBDC&) {
    match().Receive_ClearArmy();
}

void NetManager::gamePrepareReq() {
    Packet(pb::makeRequest(pb::GamePrepareReq{}));
}

void NetManager::gamePrepareBDC(const pb::GamePrepareBDC&) {
    match().Receive_Ready();
}

// Tells whether a reply still matters to the match. Replies with any other id give true at once;
// for the shared id the controller decides, given whether the change succeeded.
bool NetManager::concernsMatch(int protocolId, bool succeeded) {
    // Placements, removals and clears share one answer, which therefore follows them in the order they were sent.
    static_assert(pb::SetSoldierResp::id == pb::CleanSoldierResp::id &&
                  pb::SetSoldierResp::id == pb::CleanRoundArmyResp::id);
    // The || matters: Receive_ChangeAnswered runs for the shared id alone. Calling it for other
    // replies would settle a change that has not been answered.
    return protocolId != int(pb::SetSoldierResp::id) || match().Receive_ChangeAnswered(succeeded);
}

void NetManager::gameStartBDC(const pb::GameStartBDC& resp) {
    // A start that arrives after the player has left the match is dropped.
    if (!match().inMatch()) return;
    match().Receive_Start();
    Ui_Manager& hub = uiHub();
    // The server's start settles readiness, so both sides are marked ready here whether or not
    // gamePrepareBDC came first.
    hub.MultiplayerPlayerReady();
    hub.MultiplayerEnemyReady();
    match().gameState = GameState::game;
    hub.GameTime = resp.secondCount;
    // GameTime keeps the server's value, while FillGameTime is kept above zero: 120 gives 120 for
    // both, 0 gives 0 and 180. Both are set before the countdown begins.
    hub.FillGameTime = hub.GameTime > 0 ? hub.GameTime : usualBattleSeconds;
    hub.Gamecount_down();
}

void NetManager::gameResultUploadReq(BattleResult result, int star) {
    // Once gameSettleReportBDC has set gameover, the match is settled and a late result is not
    // sent.
    if (match().gameState == GameState::gameover) return;
    // The winner is named by team, not as "me" or "the other", so that both devices' reports can
    // be compared. A defeat seen by team 2 gives 1, and so does a win seen by team 1; any result
    // other than win or defeat gives 0.
    const int winner = result == BattleResult::Win      ? GetPlayTeamID()
                       : result == BattleResult::Defeat ? GetEnemyTeamID()
                                                        : 0;
    Packet(pb::makeRequest(pb::GameResultUploadReq{winner, star}));
}

void NetManager::gameSettleReportBDC(const pb::GameSettleReportBDC& resp) {
    log::error("进入结算");
    match().Receive_EloResult(resp.playerSettleInfo.fightScore);
    // From here on gameResultUploadReq sends nothing.
    match().gameState = GameState::gameover;
    // The match may have changed the chest slots and the medal stars, so both are fetched anew.
    getPlayerTreasureQueueReq();
    getPlayerMonthCardRewardsInfoReq();
    uiHub().gameOver_Gui->ReflashReward(resp.playerSettleInfo.Loots);
}

}  // namespace vexa
