/*
 * Sorts the shop catalogue into lists and starts purchases. initData rebuilds the lists with the
 * help of listFor. Purchase first queues the chests that the item contains in BoxManager, then
 * picks the request by currency and channel. Product ids take another way, from IAPS_Buy to
 * BuySuccess, which reads the number of gems out of the id itself.
 */
#include "lobby/shop/InAppManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "lobby/chests/BoxManager.h"
#include "lobby/shop/Pay_Gui.h"
#include "net/NetManager.h"
#include "net/protocol/Shelf.h"
#include "ui/host/AndroidTools.h"
#include "ui/hub/Ui_Manager.h"

namespace vexa {
namespace {

constexpr int monthCardMallId = 17;
/// The ids reserved for chests, of which `Treasure` names the first few.
constexpr int firstChestId = 30001, lastChestId = 39999;
/// Each queued chest becomes a request, so a broken catalogue must not decide how many there are.
constexpr int mostChestsOfAKind = 1000;

}  // namespace

VEXA_COMPONENT(InAppManager, showDebug);

void InAppManager::onStart() {
    // The object outlives scene changes, so an earlier one has to be destroyed before the pointer
    // moves on, or two would exist side by side.
    if (_instanceSdk) _instanceSdk->object().destroy();  // Kept from before a restart.
    _instanceSdk = this;
    object().name = "IAPSMANAGER";
    world().keepAcrossScenes(object());
}

void InAppManager::initData(const std::vector<pb::MallInfo>& dataList) {
    // Emptied first, so that a new catalogue replaces the old one. MonthCardInfo is not reset: if
    // the data lacks that item, it keeps its last value.
    for (auto* list : {&GoldInfos, &DiamondInfos, &BoxInfos, &Box10Infos, &BaseInfos, &MilestoneInfos, &DayInfos,
                       &CelebrationInfos}) {
        list->clear();
    }
    for (const pb::MallInfo& info : dataList) {
        if (auto* list = listFor(info)) list->push_back(info);
        // Tested apart from the lists, because listFor gives none for the month card's shelf.
        if (info.mallId == monthCardMallId) MonthCardInfo = info;
    }
    // Chests are ordered by id. The other lists keep the order of the catalogue, which
    // FailPopPanel relies on when it takes the last milestone.
    std::ranges::stable_sort(BoxInfos, {}, &pb::MallInfo::mallId);
    std::ranges::stable_sort(Box10Infos, {}, &pb::MallInfo::mallId);
}

std::vector<pb::MallInfo>* InAppManager::listFor(const pb::MallInfo& info) {
    switch (Shelf(info.typeId)) {
        case Shelf::Coins: return &GoldInfos;
        case Shelf::Diamonds: return &DiamondInfos;
        // A 10 anywhere in the name sends the item to Box10Infos.
        case Shelf::Chests: return info.Name.find("10") == std::string::npos ? &BoxInfos : &Box10Infos;
        case Shelf::Gifts:
        case Shelf::DailyGifts: return &BaseInfos;
        case Shelf::Milestones: return &MilestoneInfos;
        case Shelf::DayCards: return &DayInfos;
        case Shelf::MonthCard: break;  // Sold on the medal track, not on a tab.
        case Shelf::Event: return &CelebrationInfos;
    }
    // Reached for the month card and for type ids without a case above; initData then files the
    // item nowhere.
    return nullptr;
}

void InAppManager::Purchase(const pb::MallInfo& info, Currency cost) {
    queueChests(info);
    NetManager& net = *uiHub().netManager;
    const std::string& channel = AndroidTools::channel;
    if (cost != Currency::Rmb) {
        net.buyShopItemReq(info.mallId);
    } else if (AndroidTools::inEditor()) {
        net.createOrderReq(info, "hykb", "wechat");
    } else if (channel == "hykb" || channel == "taptap") {
        uiHub().pay_Gui->ThreedPayShow(info);
    } else {
        net.createOrderReq(info, channel, channel);
    }
}

void InAppManager::queueChests(const pb::MallInfo& info) {
    BoxManager& chests = *uiHub().boxManager;
    // Cleared on each purchase, even one without chests, so that none remain queued from the one
    // before.
    chests.boxInfos.clear();
    chests.boxIndex = 0;
    for (const pb::Prop& good : info.Goods) {
        if (good.Id < firstChestId || good.Id > lastChestId) continue;
        // Each chest gets an entry of its own: id 30001 with a Num of 3 adds three. A negative Num
        // becomes 0, as it would otherwise turn into a huge size on insertion, and 5000 becomes
        // 1000.
        const int count = std::clamp(*good.Num, 0, mostChestsOfAKind);
        chests.boxInfos.insert(chests.boxInfos.end(), count, BoxInfo{good.Id, {}});
    }
}

void InAppManager::IAPS_Buy(std::string_view id) {
    log::info("======IAPS_Buy===========  id={}", id);
    if (id.empty()) return log::info("======IAPS_Buy-fail===========");
    log::info("======OnBuyComplete===========");
    BuySuccess(id);
}

void InAppManager::BuySuccess(std::string_view productId) {
    constexpr std::string_view gemPack = "gempack_";
    if (!productId.starts_with(gemPack)) return;
    productId.remove_prefix(gemPack.size());
    // "gempack_500_a" gives 500: the prefix is gone by now, and the text is cut at the next
    // underscore. Without one, find returns npos and the whole rest is parsed. If no number comes
    // out, nothing is unlocked.
    if (const auto amount = parseNumber<int>(productId.substr(0, productId.find('_')))) UnlockGems(*amount);
}

void InAppManager::UnlockGems(int amount) {
    uiHub().UnlockGems(amount, true);
    uiHub().SetConsumablesTexts();
}

void InAppManager::UnlockCoins(int amount) {
    uiHub().UnlockCoins(amount, true);
}

void InAppManager::DebugIt(std::string_view text) const {
    if (showDebug) log::info("UIAP {}", text);
}

}  // namespace vexa
