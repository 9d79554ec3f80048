// The shop, orders, gift codes and rewarded videos. Whatever raises the shop's wait panel here is answered by a handler
// that lowers it, by a refusal, or by the host's report of a failed payment.
#include <chrono>

#include "battle/result/GameOver_Gui.h"
#include "battle/sound/Audio_Manager.h"
#include "engine/core/Log.h"
#include "engine/ui/controls/Button.h"
#include "lobby/chests/BoxManager.h"
#include "lobby/chests/BoxOpen_Gui.h"
#include "lobby/shop/InAppManager.h"
#include "lobby/shop/InApp_Gui.h"
#include "lobby/shop/Pay_Gui.h"
#include "net/LinkSettings.h"
#include "net/NetManager.h"
#include "net/protocol/Envelopes.h"
#include "setup/Level_Manager.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/host/ADManger.h"
#include "ui/host/AndroidTools.h"
#include "ui/hub/Ui_Manager.h"

namespace vexa {
namespace {

// Both ways of paying end with this text, but only when the purchase left no chests to open.
constexpr const char* purchaseSucceeded = "物品购买成功";

// The panel is switched on or off and no count is kept here, so one call with false ends the wait
// for every request still under way.
void setWaiting(bool waiting) {
    uiHub().inApp_Gui->MessagePanel->setActive(waiting);
}

}  // namespace

// Milliseconds since the Unix epoch by the wall clock. The value can jump when the device's clock
// is set, so it suits stamps better than measured intervals.
std::int64_t NetManager::GetTimeStamp() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

// The catalogue

void NetManager::getShopItemInfoReq() {
    Packet(pb::makeRequest(pb::GetShopItemInfoReq{}));
}

// The catalogue goes into the manager first, because refresh is handed no data of its own.
void NetManager::getShopItemInfoResp(const pb::GetShopItemInfoResp& resp) {
    uiHub().iapManager->initData(resp.mallInfoes);
    uiHub().inApp_Gui->refresh();
}

// The message only signals a change. Its contents are ignored and the whole catalogue is fetched
// again.
void NetManager::shopMileStoneGiftBDC(const pb::ShopMileStoneGiftBDC&) {
    getShopItemInfoReq();
}

// Purchases with the game's currencies

void NetManager::buyShopItemReq(int mallId) {
    setWaiting(true);
    Packet(pb::makeRequest(pb::BuyShopItemReq{mallId}));
}

// A purchase ends in one of two ways. With chests in the queue, their requests go out now, the
// panel stays up, and takeChestReply finishes the job after the last reply. With an empty queue,
// the panel, the message and the new prop list are dealt with here.
void NetManager::buyShopItemResp(const pb::BuyShopItemResp&) {
    if (!openBoughtChests()) {
        setWaiting(false);
        uiHub().message_Gui->OpenOKMessage(purchaseSucceeded);
        getPlayerPropListReq();
    }
    uiHub().audio_Manager->InApp();
}

void NetManager::buyShopCardReq(int mallId, int costType) {
    setWaiting(true);
    Packet(pb::makeRequest(pb::BuyShopCardReq{mallId, costType}));
}

void NetManager::buyShopCardResp(const pb::BuyShopCardResp&) {
    setWaiting(false);
    uiHub().inApp_Gui->PricePanel->setActive(false);
    getPlayerPropListReq();
    getShopItemInfoReq();
    uiHub().audio_Manager->InApp();
}

void NetManager::unlockShopCardSlotReq(int location) {
    setWaiting(true);
    Packet(pb::makeRequest(pb::UnlockShopCardSlotReq{location}));
}

// This broadcast serves as the answer to unlockShopCardSlotReq, so it must lower the panel raised
// there.
void NetManager::shopCardSlotUnlockBDC(const pb::ShopCardSlotUnlockBDC&) {
    setWaiting(false);
    getPlayerPropListReq();
    getShopItemInfoReq();
}

// Bought chests. Their replies name no chest, and are matched to the queue by the order of arrival.

bool NetManager::openBoughtChests() {
    // Sends one request per queued chest, in queue order, since takeChestReply files the replies
    // by position. Three chests raise chestsAskedFor_ by three and give true; an empty queue sends
    // nothing and gives false, which tells the caller to finish the purchase itself.
    const std::vector<BoxInfo>& queue = uiHub().boxManager->boxInfos;
    for (const BoxInfo& chest : queue) openShopTreasureReq(chest.boxid);
    return !queue.empty();
}

void NetManager::openShopTreasureReq(int id) {
    // Counts replies still due. A refusal counts as a reply too, because MsgFail passes it to
    // takeChestReply.
    ++chestsAskedFor_;
    Packet(pb::makeRequest(pb::OpenShopTreasureReq{id}));
}

void NetManager::openShopTreasureResp(const pb::OpenShopTreasureResp& resp) {
    takeChestReply(resp.Props);
}

// Files one reply, or one refusal with empty goods, under the next chest in the queue. With three
// chests and the second refused, the goods land at 0 and 2, place 1 stays empty, and two chests
// are shown at the end.
void NetManager::takeChestReply(const std::vector<pb::Prop>& goods) {
    BoxManager& chests = *uiHub().boxManager;
    const bool asked = chestsAskedFor_ > 0;
    // The count goes down even if the reply is then dropped for want of a chest, and it cannot
    // fall below zero.
    if (asked) --chestsAskedFor_;
    if (!asked || chests.boxIndex >= std::ssize(chests.boxInfos)) return log::error("An extra chest reply was dropped");
    // The index moves on for empty goods as well; otherwise the next reply would land on the
    // refused chest.
    chests.boxInfos[chests.boxIndex++].goods = goods;
    // More replies are due, so the panel stays up and nothing is shown yet.
    if (chests.boxIndex < std::ssize(chests.boxInfos)) return;

    // The queue and its index are reset together, before anything is shown. An old index left with
    // a new queue would put the next purchase's goods on the wrong chests.
    std::vector<BoxInfo> opened = std::exchange(chests.boxInfos, {});
    chests.boxIndex = 0;
    // Leaves out refused chests, which were kept until now only to hold their place in the order.
    std::erase_if(opened, [](const BoxInfo& chest) { return chest.goods.empty(); });
    setWaiting(false);
    uiHub().boxopen_Gui->Openboxs(opened);
    getPlayerPropListReq();
}

// Orders for real money

template <class Request>
void NetManager::sendOrder(const pb::MallInfo& info, const std::string& channel, const std::string& payPlat) {
    setWaiting(true);
    // Must be set before the request is built, because getPayPlatInfo reads curPlat and is not
    // given the platform. startPayment reads it again when the order comes back.
    curPlat = payPlat;
    Packet(pb::makeRequest(Request{.mallId = info.mallId,
                                   .appVersion = LinkSettings::current().appVersion,
                                   .Channel = channel,
                                   .payPlat = payPlat,
                                   .iMei = std::string(),
                                   .iMsi = std::string(),
                                   .platExInfo = getPayPlatInfo(info)}));
}

void NetManager::createOrderReq(const pb::MallInfo& info, const std::string& channel, const std::string& payPlat) {
    sendOrder<pb::CreateOrderReq>(info, channel, payPlat);
}

void NetManager::createTestOrderReq(const pb::MallInfo& info, const std::string& channel, const std::string& payPlat) {
    sendOrder<pb::CreateTestOrderReq>(info, channel, payPlat);
}

// Builds the extra fields that the current platform wants, as JSON. Platforms outside the two
// special cases get at most one entry: "uc" yields accountId with the account id from loginReq,
// and an unlisted name yields a dictionary without entries.
std::string NetManager::getPayPlatInfo(const pb::MallInfo& info) const {
    TextDictionary entries;
    if (curPlat == "wechat") {
        std::string address = ip;
        // Removes every line break from the stored address, so that none gets into the JSON value.
        std::erase(address, '\n');
        entries = {{"spbill_create_ip", address}, {"mch_id", ""}, {"trade_type", "APP"}};
    } else if (curPlat == "meizu") {
        entries = {{"uid", accountid}, {"product_id", *info.kvPayPoint}, {"product_subject", info.Desc}};
    } else {
        const TextDictionary accountKeys{
            {"uc", "accountId"}, {"jinli", "user_id"}, {"baidu", "uid"}, {"dangle", "umid"}, {"nubia", "uid"}};
        if (const std::string* key = findText(accountKeys, curPlat)) entries.emplace_back(*key, accountid);
    }
    return dic2json(entries);
}

void NetManager::createOrderResp(const pb::CreateOrderResp& resp) {
    // Kept for queryGameBalanceReq, which sends the id of the latest order.
    CurOrderId = resp.orderId;
    if (startPayment(resp)) return;
    log::error("Order {} came without usable payment values", resp.orderId);
    AndroidTools::PayFail("订单创建失败，请稍后再试");
}

bool NetManager::startPayment(const pb::CreateOrderResp& order) const {
    const std::string& text = *order.platExInfo;
    const std::optional<TextDictionary> values = json2dic(text);
    // Empty text and "null" are accepted as an order without extra values; other text that cannot
    // be parsed refuses the order.
    if (!values && !text.empty() && text != "null") return false;

    if (curPlat == "wechat") {
        // Here the values are required, so an order with empty text passes the check above and is
        // still refused. The pointers refer into values and hold only while it lives.
        const std::string* nonce = values ? findText(*values, "nonce_str") : nullptr;
        const std::string* prepayId = values ? findText(*values, "prepay_id") : nullptr;
        if (!nonce || !prepayId) return false;
        AndroidTools::Pay(*nonce, *prepayId);
    } else {
        // The payment type is read from the payment screen when the reply arrives, not when the
        // order was sent. The signing values are optional on this path and become empty text when
        // absent.
        AndroidTools::Pay({.type = int(uiHub().pay_Gui->curType),
                           .name = *order.feeDesc,
                           .desc = *order.feeDesc,
                           .cost = order.Fee,
                           .tradeno = order.orderId,
                           .signkey = values ? dic2json(*values) : ""});
    }
    // The editor has no host that would ever answer.
    if (AndroidTools::inEditor()) AndroidTools::PayFail("编辑器中无法支付");
    // True means that the payment was handed over, not that it succeeded; the outcome comes with
    // payResultBDC. The editor's failure also ends here, so createOrderResp does not report it
    // twice.
    return true;
}

void NetManager::queryGameBalanceReq() {
    Packet(pb::makeRequest(pb::QueryGameBalanceReq{CurOrderId}));
}

void NetManager::payResultBDC(const pb::PayResultBDC& resp) {
    // The protocol defines a code for failure, but none for success.
    if (resp.resultCode == int(pb::ProtocolConsts::FAIL)) return AndroidTools::PayFail(resp.Msg);
    // Unlike in buyShopItemResp, the panel comes down before the chests are asked for.
    // takeChestReply lowers it again later, which changes nothing.
    setWaiting(false);
    if (!openBoughtChests()) uiHub().message_Gui->OpenOKMessage(purchaseSucceeded);
    // Asked for at once even if chests are still due; takeChestReply asks again when their goods
    // have arrived.
    getPlayerPropListReq();
    getShopItemInfoReq();
    getPlayerMonthCardRewardsInfoReq();
    uiHub().audio_Manager->InApp();
}

// Gift codes

void NetManager::convertGiftCodeReq(const std::string& code) {
    Packet(pb::makeRequest(pb::ConvertGiftCodeReq{code}));
}

void NetManager::convertGiftCodeResp(const pb::ConvertGiftCodeResp&) {
    getShopItemInfoReq();
    uiHub().message_Gui->OpenOKMessage("兑换码领取成功");
}

// Rewarded videos

void NetManager::getPlayerAdvertisementInfoReq() {
    Packet(pb::makeRequest(pb::GetPlayerAdvertisementInfoReq{}));
}

// Each button needs a loaded video and a remaining count. With a video loaded and shopRefreshCount
// at 0, the shop button is hidden. On a channel without videos both buttons are left as they were.
void NetManager::getPlayerAdvertisementInfoResp(const pb::GetPlayerAdvertisementInfoResp& resp) {
    if (!ADManger::channelHasVideos()) return;
    const Ui_Manager& hub = uiHub();
    const bool loaded = hub.adManger->isLoadAd;
    log::error("广告是否加载成功：{}", loaded);
    // The result screen's button is also tied to a won multiplayer match; after a loss or in
    // another mode it is hidden whatever the count.
    const bool wonOnline =
        hub.level_Manager->gameMode == GameMode::Multiplayer && hub.gameOver_Gui->pvpResult == BattleResult::Win;
    hub.inApp_Gui->AD_btn->object().setActive(loaded && resp.shopRefreshCount > 0);
    hub.gameOver_Gui->ad_Btn->object().setActive(loaded && wonOnline && resp.winGoldCount > 0);
}

void NetManager::uploadAdvertisementResultReq(int rtype, int location) {
    Packet(pb::makeRequest(pb::UploadAdvertisementResultReq{rtype, location}));
}

void NetManager::uploadAdvertisementResultResp(const pb::UploadAdvertisementResultResp& resp) {
    Message_Gui& dialog = *uiHub().message_Gui;
    // What follows depends on the type held by the ad manager, not on the reply, so rewardType
    // must not change between showing the video and this answer.
    switch (uiHub().adManger->rewardType) {
        case RewardType::voidtype: break;
        case RewardType::refresh_daily: getShopItemInfoReq(); break;
        case RewardType::cut_box_time: getPlayerTreasureQueueReq(); break;
        case RewardType::sign_more_diamond:
            // The prop list is fetched from the dialog's callback, not right away. The callback
            // captures this, so the manager must still exist when it runs.
            dialog.OpenRewardMessage(resp.Rewards, [this] { getPlayerPropListReq(); });
            break;
        case RewardType::more_coin:
            // As above, and the button is hidden as well, so that the same result screen does not
            // offer the video again.
            dialog.OpenRewardMessage(resp.Rewards, [this] {
                getPlayerPropListReq();
                uiHub().gameOver_Gui->ad_Btn->object().setActive(false);
            });
            break;
    }
}

}  // namespace vexa
