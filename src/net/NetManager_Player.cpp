// The player's own data: cards, props, the chest slots and the levels' stars. Rewards in a reply are only shown;
// the balances come with the prop list.
#include "battle/result/GameOver_Gui.h"
#include "battle/sound/Audio_Manager.h"
#include "data/store/LocalStore_Saves.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Engine.h"
#include "lobby/chests/BoxManager.h"
#include "lobby/chests/BoxOpen_Gui.h"
#include "lobby/event/Celebration_Gui.h"
#include "lobby/guild/Union_Gui.h"
#include "lobby/guild/Union_Main.h"
#include "lobby/shop/InApp_Gui.h"
#include "net/NetManager.h"
#include "net/protocol/Envelopes.h"
#include "setup/Level_Manager.h"
#include "setup/cards/UpgradeStatsValues_Gui.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/lobby/Main_Gui.h"

namespace vexa {

void NetManager::getPlayerCardListReq() {
    Packet(pb::makeRequest(pb::GetPlayerCardListReq{}));
}

void NetManager::getPlayerCardListResp(const pb::GetPlayerCardListResp& resp) {
    for (const pb::PlayerCardInfo& card : resp.playerCardLists) {
        // Levels are stored under the name of the Army value. An id without a name gives an empty
        // string, and the number itself becomes the key.
        const std::string_view kind = enumName(Army(card.cardId));
        preferences().setInt(kind.empty() ? std::to_string(card.cardId) : kind, card.cardLevel);
    }
    // The levels must be in the preferences by now, since the screen is rebuilt after the loop and
    // not card by card.
    uiHub().upgradeStatsValues_Gui->init();
    uiHub().upgradeStatsValues_Gui->refeshLevel();
}

void NetManager::upGradePlayerCardReq(int cardId) {
    // The reply handler reads no card id, so the ids wait here in sending order. Unlike the mail
    // queues, this one takes duplicates: two upgrades of one card are two requests with two
    // replies.
    upgradesAskedFor_.push_back(cardId);
    Packet(pb::makeRequest(pb::UpGradePlayerCardReq{cardId}));
}

void NetManager::upGradePlayerCardResp(const pb::UpGradePlayerCardResp&) {
    if (upgradesAskedFor_.empty()) return;
    // May be null for an id without an inspector. The id is still taken off the queue below, or
    // the next reply would be credited to the wrong card.
    const ArmyInspector* card = uiHub().level_Manager->getArmyInspector(upgradesAskedFor_.front());
    upgradesAskedFor_.pop_front();
    // Raises the local stats at once, so ReflashLevelUP below shows the new level without waiting
    // for the lists requested in between.
    if (card) card->UpgradeStats();
    getPlayerPropListReq();
    getPlayerCardListReq();
    if (card) uiHub().upgradeStatsValues_Gui->ReflashLevelUP(*card);
    uiHub().audio_Manager->UpgradeSucceed();
}

void NetManager::newCardBDC(const pb::NewCardBDC& resp) {
    uiHub().gameOver_Gui->ReflashRecard(resp.cardIdLists);
}

void NetManager::getPlayerPropListReq() {
    Packet(pb::makeRequest(pb::GetPlayerPropListReq{}));
}

// Many handlers ask for the prop list after a reward, and each such reply also fetches the cards.
// The chain ends there, as getPlayerCardListResp sends no request.
void NetManager::getPlayerPropListResp(const pb::GetPlayerPropListResp& resp) {
    // Saved before the screens below are redrawn, so that they don't show the old balances.
    LocalStore_Saves::SavePropDatas(resp.propLists);
    getPlayerCardListReq();
    const Ui_Manager& hub = uiHub();
    hub.main_Gui->RefeshUI();
    hub.inApp_Gui->RefeshUI();
    hub.union_Gui->MainPanel->RefeshUI();
    hub.upgradeStatsValues_Gui->ReflashPlane();
    hub.celebration_Gui->ReflashGoldBar();
}

void NetManager::getPlayerTreasureQueueReq() {
    Packet(pb::makeRequest(pb::GetPlayerTreasureQueueReq{}));
}

void NetManager::getPlayerTreasureQueueResp(const pb::GetPlayerTreasureQueueResp& resp) {
    // The manager gets the new slots before the main screen redraws its chests.
    uiHub().boxManager->setBoxInfoList(resp.treasureLists);
    uiHub().main_Gui->RefeshBox();
}

void NetManager::OpenPlayerTreasureReq(int location, int type) {
    Packet(pb::makeRequest(pb::OpenPlayerTreasureReq{location, type}));
}

void NetManager::openPlayerTreasureResp(const pb::OpenPlayerTreasureResp& resp) {
    // Slots and balances are requested before the opening is shown, so the refresh doesn't depend
    // on when the player closes it.
    getPlayerTreasureQueueReq();
    getPlayerPropListReq();
    uiHub().boxopen_Gui->OpenBox(resp.Rewards);
}

void NetManager::uploadPlayerGameLevelGradeReq(int gameLevelType, int gameLevelId, int starCount) {
    Packet(pb::makeRequest(pb::UploadPlayerGameLevelGradeReq{gameLevelType, gameLevelId, starCount}));
}

void NetManager::uploadPlayerGameLevelGradeResp(const pb::UploadPlayerGameLevelGradeResp& resp) {
    getPlayerGameLevelGradeInfoReq();
    // A copy, because the reply is const and entries are removed from it.
    std::vector<pb::Prop> rewards = resp.Rewards;
    // Props with a count of zero would show as empty rewards. Num is dereferenced, so every prop
    // in the reply must have it set.
    std::erase_if(rewards, [](const pb::Prop& prop) { return *prop.Num == 0; });
    uiHub().gameOver_Gui->ReflashReward(rewards);
    getPlayerPropListReq();
}

void NetManager::getPlayerGameLevelGradeInfoReq() {
    Packet(pb::makeRequest(pb::GetPlayerGameLevelGradeInfoReq{}));
}

void NetManager::getPlayerGameLevelGradeInfoResp(const pb::GetPlayerGameLevelGradeInfoResp& resp) {
    // Stored first; the stars are refreshed after the new grades are in place.
    LocalStore_Saves::SaveLevelDatas(resp.gradeInfos);
    uiHub().level_Manager->refreshLevelStars();
}

}  // namespace vexa
