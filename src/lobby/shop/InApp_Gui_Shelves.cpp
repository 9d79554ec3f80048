// The rows of the shop's seven tabs. The catalogue comes from the server: an item that lacks a price or a good which
// its row needs is left out.
#include "data/store/LocalStore_Account.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "lobby/chests/BoxManager.h"
#include "lobby/shop/InAppManager.h"
#include "lobby/shop/InApp_Gui.h"
#include "net/NetManager.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/host/AndroidTools.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/widgets/Bindings.h"

namespace vexa {
namespace {

// Guards the builders' indexing, which checks nothing itself. The defaults ask for one price and
// one good, while a day card needs two prices and a gift pack two goods.
bool isComplete(const pb::MallInfo& item, std::size_t costs = 1, std::size_t goods = 1) {
    const bool complete = item.Costs.size() >= costs && item.Goods.size() >= goods;
    if (!complete) log::error("Shop item {} lacks a price or a good", item.mallId);
    return complete;
}

// A template because icons are named by an item's id as well as by text: id 12 gives
// "ShopIcon/12".
template <class Name>
std::string shopIcon(const Name& name) {
    return fmt::format("ShopIcon/{}", name);
}

// The row carries the item's id in its name, so item 12 becomes "Panel 12".
GameObject& addItem(const GameObject& rowTemplate, const pb::MallInfo& item, GameObject& parent) {
    return addRow(rowTemplate, fmt::format("Panel {}", item.mallId), &parent);
}

void bindPurchase(Button& button, const pb::MallInfo& item, Currency cost) {
    // The click holds its own copy of the item, so it does not depend on the catalogue's list
    // still having it when the player taps.
    bindClick(button, [item, cost] { uiHub().iapManager->Purchase(item, cost); });
}

void showGood(GameObject& frame, const pb::Prop& good, std::string_view countPrefix) {
    // The frame object's own image is filled along with the icon inside it, so the frame must
    // carry an image itself.
    showProp(frame.at<Image>("Image"), frame.require<Image>(), good);
    frame.at<Text>("Num_Txt").text = fmt::format("{}{}", countPrefix, *good.Num);
}

/// A pack of diamonds or of coins.
void fillCurrencyPack(GameObject& row, const pb::MallInfo& pack, Currency cost) {
    const bool forMoney = cost == Currency::Rmb;
    row.at<Text>("Count_Txt").text = fmt::format("X{}", *pack.Goods[0].Num);
    row.at<Image>("Image").setSprite(shopIcon(pack.mallId));
    row.at<Image>("light").setSprite(shopIcon(forMoney ? "diamondLight" : "goldLight"));
    row.at("price_Image").setActive(!forMoney);
    // A price of 600 shows as "6元" when it is money, but as "600" when it is diamonds, which are
    // not counted in hundredths.
    row.at<Text>("Price_Txt").text =
        forMoney ? fmt::format("{}元", wholeYuan(pack.Costs[0])) : std::to_string(pack.Costs[0].Num);
    bindPurchase(row.require<Button>(), pack, cost);
}

// An empty name leaves the template's look in place. A top badge also changes the row's
// background; the lower one only gets its picture here, since `buildDiamondPacks` decides whether
// it shows.
void decorateDiamondPack(GameObject& row, const DiamondShowInfo& badges) {
    if (!badges.top.empty()) {
        row.at<Image>("Top").setSprite(shopIcon(badges.top));
        row.at("Top").setActive(true);
        row.require<Image>().setSprite(shopIcon("DiamondBg2"));
    }
    if (!badges.down.empty()) row.at<Image>("Down").setSprite(shopIcon(badges.down));
}

/// A gift pack or a celebration pack, whose row shows that many goods. "yyb" sells them for their price in diamonds.
void addPack(const GameObject& rowTemplate, const pb::MallInfo& pack, std::size_t goods, GameObject& list) {
    // One frame for each good, so `goods` must not exceed three.
    constexpr const char* frames[] = {"ImageBg", "ImageBg2", "ImageBg3"};
    const bool forDiamonds = AndroidTools::channel == "yyb";
    // "yyb" reads the second price, so a pack that lists only one is left out there, though it is
    // sold on other channels.
    if (!isComplete(pack, forDiamonds ? 2 : 1, goods)) return;
    const pb::Prop& price = pack.Costs[forDiamonds ? 1 : 0];

    GameObject& row = addItem(rowTemplate, pack, list.at("Viewport/Content"));
    row.at<Text>("TitleBg/Title_Txt").text = pack.Name;
    row.at<Text>("Des_Txt").text = pack.Desc;
    row.at<Text>("Price_Txt").text =
        forDiamonds ? fmt::format("{}钻石", *price.Num) : fmt::format("{}元", wholeYuan(price));
    for (std::size_t i = 0; i < goods; ++i) showGood(row.at(frames[i]), pack.Goods[i], "X");
    // The currency is taken from the very price the row displays, so the purchase goes the way the
    // player was shown.
    bindPurchase(row.at<Button>("Get_Btn"), pack, Currency(price.Id));
}

// `isNext` marks the first locked slot, the one without the "dontUnclock" sign.
void lockDaySlot(GameObject& lock, int location, bool isNext) {
    lock.at("dontUnclock").setActive(!isNext);
    lock.at<Text>("ranknow").text = std::to_string(LocalStore_Account::LoadRanking());
    // The request is sent only after the player agrees to pay. Both callbacks copy the location,
    // as they run long after this call.
    bindClick(lock.require<Button>(), [location] {
        uiHub().message_Gui->OpenYesNoMessage("是否使用钻石解锁卡槽",
                                              [location] { uiHub().netManager->unlockShopCardSlotReq(location); });
    });
}

}  // namespace

void InApp_Gui::buildDiamondPacks(const std::vector<pb::MallInfo>& packs) {
    for (std::size_t i = 0; i < packs.size(); ++i) {
        // Skipping a pack does not shift the badges of those after it, because `i` counts places
        // in the catalogue and not rows built.
        if (!isComplete(packs[i])) continue;
        GameObject& row = addItem(*CurrencyItems, packs[i], *DiamondPanel);
        fillCurrencyPack(row, packs[i], Currency::Rmb);
        // The lower badge shows only on packs that come with first extras, whatever picture the
        // table gives it.
        row.at("Down").setActive(!packs[i].firstExtras.empty());
        if (i < DiamondShowInfos.size()) {
            decorateDiamondPack(row, DiamondShowInfos[i]);
        } else {
            // The pack is still sold, only without badges from the table.
            log::error("Diamond pack {} has no entry in the table of badges", packs[i].mallId);
        }
    }
}

void InApp_Gui::buildCoinPacks(const std::vector<pb::MallInfo>& packs) {
    for (const pb::MallInfo& pack : packs) {
        // Coins are bought with diamonds, so these rows show a plain number beside the price icon.
        if (isComplete(pack)) fillCurrencyPack(addItem(*CurrencyItems, pack, *CoinPanel), pack, Currency::Diamond);
    }
}

void InApp_Gui::buildChests(const std::vector<pb::MallInfo>& singles, const std::vector<pb::MallInfo>& tenPacks) {
    if (tenPacks.size() < singles.size()) log::error("The catalogue has chests without a ten-pack");
    // A row needs both halves of a pair, so the shorter list sets the limit: three single chests
    // and two ten-packs make two rows.
    for (std::size_t i = 0; i < std::min(singles.size(), tenPacks.size()); ++i) {
        const pb::MallInfo &single = singles[i], &tenPack = tenPacks[i];
        // One row sells both, so a fault in either leaves out the pair. The later pairs keep their
        // positions.
        if (!isComplete(single) || !isComplete(tenPack)) continue;
        GameObject& row = addItem(*BoxItems, single, *BoxPanel);
        // Cuts the name at its first '*': "Chest*1" becomes "Chest". Without a '*' the search
        // yields `npos`, and the whole name is kept.
        row.at<Text>("TitleBg/Title_Txt").text = single.Name.substr(0, single.Name.find('*'));
        row.at<Image>("ImageBg/Image").setSprite(shopIcon(single.mallId));
        row.at<Text>("Price_Txt").text = std::to_string(single.Costs[0].Num);
        row.at<Text>("Price10_Txt").text = std::to_string(tenPack.Costs[0].Num);
        row.at<Text>("Reward_Txt").text = *tenPack.Tip;
        for (const ClientBoxInfo& chest : uiHub().boxManager->boxsInfos) {
            // Without a matching chest the template's picture stays.
            if (chest.id == single.Goods[0].Id) row.at<Image>("RewardImage").setSprite(shopIcon(chest.rewardImg));
        }
        bindPurchase(row.at<Button>("Get_Btn"), single, Currency::Diamond);
        bindPurchase(row.at<Button>("Get10_Btn"), tenPack, Currency::Diamond);
        // The picture leads to the preview and not to a purchase. The capture copies the ten-pack,
        // although `tenPack` is a reference here.
        row.at<Button>("ImageBg").onClick.add([this, tenPack] { previewChest(tenPack); });
    }
}

void InApp_Gui::buildGiftPacks(const std::vector<pb::MallInfo>& packs) {
    // If this hides the tab the player is on, `selectTab` moves to diamonds after all shelves are
    // built.
    BaseToogle->object().setActive(!packs.empty());
    for (const pb::MallInfo& pack : packs) addPack(*BaseItems, pack, 2, *BasePanel);
}

void InApp_Gui::buildCelebrationPacks(const std::vector<pb::MallInfo>& packs) {
    CelebrationToogle->object().setActive(!packs.empty());
    for (const pb::MallInfo& pack : packs) {
        // The number of goods picks the template. A pack with neither two nor three gets no row
        // and leaves no message in the log.
        if (pack.Goods.size() == 2) addPack(*CelebrationItem_1, pack, 2, *CelebrationPanle);
        if (pack.Goods.size() == 3) addPack(*CelebrationItem_2, pack, 3, *CelebrationPanle);
    }
}

void InApp_Gui::buildMilestones(const std::vector<pb::MallInfo>& offers) {
    MilestoneToogle->object().setActive(!offers.empty());
    for (const pb::MallInfo& offer : offers) {
        if (!isComplete(offer)) continue;
        GameObject& row = addItem(*MilestoneItems, offer, MilestonePanel->at("Viewport/Content"));
        row.at<Text>("TitleBg/Title_Txt").text = offer.Name;
        row.at<Text>("Des_Txt").text = offer.Desc;
        showGood(row.at("ImageBg1"), offer.Goods[0], "");
        // The second good is optional, so its frame is hidden when the offer has just one.
        row.at("ImageBg2").setActive(offer.Goods.size() > 1);
        if (offer.Goods.size() > 1) showGood(row.at("ImageBg2"), offer.Goods[1], "");
        row.at<Text>("Get_Btn/price").text = std::to_string(wholeYuan(offer.Costs[0]));
        bindPurchase(row.at<Button>("Get_Btn"), offer, Currency(offer.Costs[0].Id));
        // Each pass overwrites the row and its end time together, so after the loop both belong to
        // the last offer built. Earlier rows keep the time drawn once below.
        cloneObj = &row;
        time = offer.expiredTime;
        showTimeLeft(row, time);
    }
    if (cloneObj) start("timeRefash", timeRefash());
}

// Goes through the slots, not the cards. With two cards and four slots, slots 1 and 2 show their
// cards, slot 3 is the next to unlock and slot 4 is locked behind it.
void InApp_Gui::buildDayCards(const std::vector<pb::MallInfo>& cards) {
    DayToogle->object().setActive(!cards.empty());
    if (cards.size() > DayItems.size()) log::error("The catalogue has more day cards than the shop has slots");
    for (std::size_t i = 0; i < DayItems.size(); ++i) {
        GameObject &face = DayItems[i]->at("UnlockPanel"), &lock = DayItems[i]->at("LockPanel");
        const bool open = i < cards.size();
        // `open` is tested first, which keeps `cards[i]` within the list. A slot whose card is
        // incomplete shows neither its face nor its lock.
        face.setActive(open && isComplete(cards[i], 2));
        lock.setActive(!open);
        // Reads back the result of the check above; calling `isComplete` again would log the same
        // error twice.
        if (face.activeSelf()) fillDayCard(face, cards[i]);
        // Locations count from 1, hence the added one. The index equal to the number of cards is
        // the first slot without a card.
        if (!open) lockDaySlot(lock, int(i) + 1, i == cards.size());
    }
}

void InApp_Gui::fillDayCard(GameObject& face, const pb::MallInfo& card) {
    const pb::Prop& good = card.Goods[0];
    const int count = good.Num;
    face.at<Text>("Name_Txt").text = card.Name;
    showProp(face.at<Image>("Image"), face.at<Image>("ImageUp"), good);
    // A count of 5 shows "5" and a count of 1 shows nothing; at 0 the text is empty too, and the
    // "buy" object appears.
    face.at<Text>("Count_Txt").text = count > 1 ? std::to_string(count) : "";
    face.at("buy").setActive(count < 1);
    // Opens the price popup whatever the count, with a copy of the card.
    bindClick(face.at<Button>("Button"), [this, card] { showPricePanel(card); });
}

}  // namespace vexa
