// From a received payload to the handlers.
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "lobby/shop/InApp_Gui.h"
#include "net/NetManager.h"
#include "net/protocol/Codec.h"
#include "net/protocol/Envelopes.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/hub/Ui_Manager.h"

namespace vexa {

// Takes one payload through decoding, bookkeeping and filtering, then to exactly one of dispatch
// or MsgFail. The decoded envelope is local, so the references that handlers receive are good only
// during the call; whatever is needed later must be copied.
void NetManager::Unpacket(std::string_view payload) {
    pb::NotifyProtocol envelope;
    try {
        envelope = pb::decodeNotification(payload);
    } catch (const pb::DecodeError& error) {
        // An undecodable payload ends here. It marks no request as answered and shows the player
        // nothing.
        return log::error("A message from the server was dropped: {}", error.what());
    }
    // Envelopes with keepAliveBDC are left out of the debug log; the others are written out in
    // full as JSON.
    if (!envelope.keepAliveBDC) log::debug("{}", pb::toJson(envelope));
    // Comes before the result is looked at and before the match filter, so refused and filtered
    // messages count as answered too.
    noteAnswered(envelope.protocolId);
    // Only SUCCESS leads to a handler. Any other code, known or not, is treated as a refusal.
    const bool succeeded = envelope.Result == int(pb::ProtocolConsts::SUCCESS);
    // When this gives false, the message goes to neither dispatch nor MsgFail, so for a refusal
    // the clean-up in MsgFail is skipped as well.
    if (!concernsMatch(envelope.protocolId, succeeded)) return;
    succeeded ? dispatch(envelope) : MsgFail(envelope);
}

// Handles a refusal by undoing what its request left behind: an entry in a waiting queue, a
// chest's place, or the wait panel. The request is told by protocolId, unlike in dispatch, which
// goes by the sub-message present.
void NetManager::MsgFail(const pb::NotifyProtocol& envelope) {
    log::error("err: {}   msg: {}", pb::nameOfCode(envelope.Result), *envelope.Msg);
    // Removes the oldest entry from the queue whose reply id matches. This rests on answers
    // arriving in the order of the requests: if A, B and C are waiting and a refusal comes, A is
    // taken as the refused one and B is next. The queues are passed as auto& so that their element
    // types may differ, and the empty check matters because pop_front on an empty container is
    // undefined.
    const auto forget = [&envelope](pb::ProtocolConsts reply, auto& askedFor) {
        if (envelope.protocolId == int(reply) && !askedFor.empty()) askedFor.pop_front();
    };
    // Each call does nothing unless the id fits. A new request that keeps such a queue needs its
    // own line here, or a refusal would leave its entry behind.
    forget(pb::UpGradePlayerCardResp::id, upgradesAskedFor_);
    forget(pb::ReadEmailResp::id, readsAskedFor_);
    forget(pb::ReceiveEmailAttachmentResp::id, giftsAskedFor_);
    // Empty goods mark the refused chest and keep the later replies in step. If it was the last
    // one due, this call also opens the chests that did succeed.
    if (envelope.protocolId == int(pb::OpenShopTreasureResp::id)) takeChestReply({});
    uiHub().message_Gui->OpenOKMessage(*envelope.Msg);
    // Lowered for every refusal that gets here, whichever request raised it, since a refused
    // purchase has no handler to do so.
    uiHub().inApp_Gui->MessagePanel->setActive(false);
}

// A message is known by the sub-message that it carries, never by its id. Those not listed need no answer.
void NetManager::dispatch(const pb::NotifyProtocol& envelope) {
    // Calls the handler only when the envelope holds that sub-message. The handler's type is
    // deduced, so each line pairs a field with a method taking that message. The checks are
    // independent: if an envelope held two sub-messages, both handlers would run, in the order of
    // this list. A new message needs a line here, or it is passed over in silence.
    const auto handle = [this](const auto& message, auto handler) {
        if (message) (this->*handler)(*message);
    };
    // Sets off the chain of requests that fills the lobby; many of the replies below are first
    // seen as its result.
    handle(envelope.loginResp, &NetManager::loginResp);
    handle(envelope.keepAliveResp, &NetManager::keepAliveResp);
    handle(envelope.changePlayerNameResp, &NetManager::ChangePlayerNameResp);
    handle(envelope.getPlayerInfoResp, &NetManager::getPlayerInfoResp);
    handle(envelope.changePlayerHeadResp, &NetManager::changePlayerHeadResp);
    // Carries no data that the handler uses; it leads to a new getPlayerInfoReq, whose reply comes
    // in two lines above.
    handle(envelope.playerInfoChangeBDC, &NetManager::playerInfoChangeBDC);
    handle(envelope.versionResp, &NetManager::versionResp);
    handle(envelope.enterRoomResp, &NetManager::enterRoomResp);
    handle(envelope.enterRoomBDC, &NetManager::enterRoomBDC);
    handle(envelope.setSoldierBDC, &NetManager::setSoldierBDC);
    handle(envelope.cleanSoldierBDC, &NetManager::cleanSoldierBDC);
    handle(envelope.cleanRoundArmyBDC, &NetManager::cleanRoundArmyBDC);
    handle(envelope.gamePrepareBDC, &NetManager::gamePrepareBDC);
    handle(envelope.gameStartCountDownBDC, &NetManager::gameStartCountDownBDC);
    handle(envelope.gameStartBDC, &NetManager::gameStartBDC);
    handle(envelope.gameSettleReportBDC, &NetManager::gameSettleReportBDC);
    handle(envelope.getPlayerCardListResp, &NetManager::getPlayerCardListResp);
    // Successful upgrades come this way, while refused ones have their queue entry removed in
    // MsgFail.
    handle(envelope.upGradePlayerCardResp, &NetManager::upGradePlayerCardResp);
    handle(envelope.newCardBDC, &NetManager::newCardBDC);
    handle(envelope.getPlayerPropListResp, &NetManager::getPlayerPropListResp);
    handle(envelope.getPlayerTreasureQueueResp, &NetManager::getPlayerTreasureQueueResp);
    handle(envelope.openPlayerTreasureResp, &NetManager::openPlayerTreasureResp);
    handle(envelope.uploadPlayerGameLevelGradeResp, &NetManager::uploadPlayerGameLevelGradeResp);
    handle(envelope.getPlayerGameLevelGradeInfoResp, &NetManager::getPlayerGameLevelGradeInfoResp);
    handle(envelope.getPlayerMissionInfoResp, &NetManager::getPlayerMissionInfoResp);
    handle(envelope.getPlayerMissionRewardsResp, &NetManager::getPlayerMissionRewardsResp);
    handle(envelope.getPlayerMonthCardRewardResp, &NetManager::getPlayerMonthCardRewardResp);
    handle(envelope.getPlayerMonthCardRewardsInfoResp, &NetManager::getPlayerMonthCardRewardsInfoResp);
    handle(envelope.getShopItemInfoResp, &NetManager::getShopItemInfoResp);
    // May set off a series of chest requests, which come back through openShopTreasureResp.
    handle(envelope.buyShopItemResp, &NetManager::buyShopItemResp);
    handle(envelope.buyShopCardResp, &NetManager::buyShopCardResp);
    // The slot request is answered by this broadcast; the list has no reply of its own for it.
    handle(envelope.shopCardSlotUnlockBDC, &NetManager::shopCardSlotUnlockBDC);
    handle(envelope.shopMileStoneGiftBDC, &NetManager::shopMileStoneGiftBDC);
    // Only hands the order to the payment host. The outcome arrives separately, as payResultBDC.
    handle(envelope.createOrderResp, &NetManager::createOrderResp);
    handle(envelope.payResultBDC, &NetManager::payResultBDC);
    // Both this handler and MsgFail end in takeChestReply, so that successes and refusals share
    // one count.
    handle(envelope.openShopTreasureResp, &NetManager::openShopTreasureResp);
    handle(envelope.getAllEmailInfoResp, &NetManager::getAllEmailInfoResp);
    handle(envelope.newEmailBDC, &NetManager::newEmailBDC);
    handle(envelope.readEmailResp, &NetManager::readEmailResp);
    handle(envelope.receiveEmailAttachmentResp, &NetManager::receiveEmailAttachmentResp);
    handle(envelope.receiveAllEmailAttachmentResp, &NetManager::receiveAllEmailAttachmentResp);
    handle(envelope.deleteReceivedEmailResp, &NetManager::deleteReceivedEmailResp);
    handle(envelope.sendChatMessageResp, &NetManager::sendChatMessageResp);
    handle(envelope.newChatMessageBDC, &NetManager::newChatMessageBDC);
    handle(envelope.messageTipOffResp, &NetManager::messageTipOffResp);
    handle(envelope.getPlayerGuildInfoResp, &NetManager::getPlayerGuildInfoResp);
    handle(envelope.getGuildMemberInfoResp, &NetManager::getGuildMemberInfoResp);
    handle(envelope.createGuildResp, &NetManager::createGuildResp);
    handle(envelope.changeGuildInfoResp, &NetManager::changeGuildInfoResp);
    handle(envelope.changeGuildMemberRightResp, &NetManager::changeGuildMemberRightResp);
    handle(envelope.getRecommendGuildResp, &NetManager::getRecommendGuildResp);
    handle(envelope.searchGuildResp, &NetManager::searchGuildResp);
    handle(envelope.joinGuildResp, &NetManager::joinGuildResp);
    // Raises only the red point, whereas approveJoinGuildBDC below also fetches the guild.
    handle(envelope.joinGuildBDC, &NetManager::joinGuildBDC);
    handle(envelope.approveJoinGuildResp, &NetManager::approveJoinGuildResp);
    handle(envelope.approveJoinGuildBDC, &NetManager::approveJoinGuildBDC);
    handle(envelope.getJoinGuildRequestListResp, &NetManager::getJoinGuildRequestListResp);
    handle(envelope.quitGuildResp, &NetManager::quitGuildResp);
    handle(envelope.disbandGuildResp, &NetManager::disbandGuildResp);
    handle(envelope.getPlayerRankListResp, &NetManager::getPlayerRankListResp);
    // The field is spelled Rank and the method Rand, as is the request getGuildRandListReq; a
    // search for one spelling misses the other.
    handle(envelope.getGuildRankListResp, &NetManager::getGuildRandListResp);
    handle(envelope.getRankRewardResp, &NetManager::getRankRewardResp);
    handle(envelope.getPlayerRankRewardInfoResp, &NetManager::getPlayerRankRewardInfoResp);
    handle(envelope.convertGiftCodeResp, &NetManager::convertGiftCodeResp);
    handle(envelope.getPlayerSignInfoResp, &NetManager::getPlayerSignInfoResp);
    handle(envelope.chatTipBDC, &NetManager::chatTipBDC);
    handle(envelope.getPlayerAdvertisementInfoResp, &NetManager::getPlayerAdvertisementInfoResp);
    handle(envelope.uploadAdvertisementResultResp, &NetManager::uploadAdvertisementResultResp);
    handle(envelope.getPlayerActivityInfoResp, &NetManager::getPlayerActivityInfoResp);
    handle(envelope.exchangeActivityRewardResp, &NetManager::exchangeActivityRewardResp);
    handle(envelope.reissueSignResp, &NetManager::reissueSignResp);
    handle(envelope.getAllRankRewardResp, &NetManager::getAllRankRewardResp);
}

}  // namespace vexa
