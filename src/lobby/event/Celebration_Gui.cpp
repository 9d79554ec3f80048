/*
 * Shows the event's rewards in groups and lets the player trade gold bars for them in a popup.
 * Show asks the server for the activity, and ReflashInfo rebuilds the rows from the data it is
 * given. A row's button opens the popup with one card for each reward that is left, all drawing on
 * goldnum. That is a working count: choosing changes it alone, and exchange() sends the chosen
 * props to the server.
 */
#include "lobby/event/Celebration_Gui.h"

#include <algorithm>

#include "data/records/PropIds.h"
#include "data/store/LocalStore_Saves.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "lobby/event/CelebrationCardItem.h"
#include "lobby/event/CelebrationMainItem.h"
#include "lobby/shop/InApp_Gui.h"
#include "net/NetManager.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/GameName.h"
#include "ui/widgets/HoldButton.h"
#include "ui/widgets/LocalTime.h"

namespace vexa {
namespace {

using Group = Celebration_Gui::Group;

constexpr int activityId = 1;
constexpr int coinGroup = int(Currency::Coin);

// Coins form one group whatever their level, and other props are grouped by level. Groups keep the
// order of first appearance: rows of level 2, coins, 2 and 1 give the groups 2, coins and 1, the
// first with two rows.
std::vector<Group> grouped(const Celebration_Gui::Rows& rows) {
    std::vector<Group> groups;
    for (const pb::ActivityRewardInfo& row : rows) {
        const int key = row.exchangePropId == coinGroup ? coinGroup : row.exchangePropLevel;
        auto group = std::ranges::find(groups, key, &Group::key);
        // Inserting may move the vector's storage, so the iterator is replaced by the one that
        // insert returns.
        if (group == groups.end()) group = groups.insert(group, {key, {}});
        group->rows.push_back(row);
    }
    return groups;
}

/// The prop whose picture stands for the group: coins, or the random card of its quality.
int emblemOf(const Group& group) {
    // A level outside 1 to qualityCount takes the nearest card. Level 3 gives the first random
    // card's id plus 2.
    return group.key == coinGroup ? coinGroup : firstRandomCardId + std::clamp(group.key, 1, qualityCount) - 1;
}

std::string nameOf(const Group& group) {
    constexpr const char* cardNames[qualityCount] = {"普通卡", "精锐卡", "珍稀卡", "史诗卡"};
    // The emblem is already clamped, so the index stays within the names; level 3 reads index 2.
    return group.key == coinGroup ? GameName::GetPropName(coinGroup) : cardNames[emblemOf(group) - firstRandomCardId];
}

std::string dateText(std::int64_t milliseconds) {
    return localTimeText(milliseconds, "%Y年%m月%d日");
}

}  // namespace

VEXA_COMPONENT(CelebrationMainItem, RewardImg, exImg, NameText, GoldText, RewardText, CanText, exBtn);
VEXA_COMPONENT(Celebration_Gui, PopChoose, MainItem, ChooseItem, emptyNote, NowGoldBar, DataTime, unspent_txt, BuyBtn,
               JumpBtn, closeButtons, popupCloseButtons);

void Celebration_Gui::onCreate() {
    for (const Ref<Button>& button : closeButtons) button->onClick.set([this] { Close(); });
    for (const Ref<Button>& button : popupCloseButtons) button->onClick.set([this] { PopChoose->setActive(false); });
    BuyBtn->onClick.set([this] { exchange(); });
    bindClick(*JumpBtn, [this] { openShop(); });
}

void Celebration_Gui::Show() {
    BaseManager::Show();
    uiHub().netManager->getPlayerActivityInfoReq();
}

// Without an activity the dates and rows are emptied and the note is shown.
void Celebration_Gui::ReflashInfo(const std::optional<pb::ActivityInfo>& info) {
    DataTime->text = info ? dateText(info->startTime) + "-" + dateText(info->endTime) : "";
    MainItemList = info ? grouped(info->activityRewards) : std::vector<Group>();
    clearRows(MainItems);
    for (const Group& group : MainItemList) addGroup(group);
    emptyNote->setActive(MainItemList.empty());
}

void Celebration_Gui::addGroup(const Group& group) {
    auto& item = addRow(*MainItem, fmt::format("item{}", group.key)).require<CelebrationMainItem>();
    MainItems.emplace_back(&item);
    item.NameText->text = nameOf(group);
    // Price and amount are those of the group's first row. There is one, because grouped() adds a
    // row to each group it makes.
    item.GoldText->text = std::to_string(group.rows.front().costCount);
    item.RewardText->text = std::to_string(group.rows.front().exchangeCount);
    item.RewardImg->setSprite(propIcon(emblemOf(group)));

    std::int64_t remaining = 0;
    // With 3 of 5 exchanged in one row and 1 of 4 in another, 2 + 3 = 5 remain.
    for (const pb::ActivityRewardInfo& row : group.rows) remaining += CelebrationCardItem::remainingOf(row);
    const bool usedUp = remaining <= 0;
    item.exImg->setSprite(usedUp ? "Celebration/falsebtn" : "Celebration/turebtn");
    item.CanText->text = usedUp ? "<color = red>剩余0次</color>" : fmt::format("剩余{}次", remaining);
    if (usedUp) return;
    // The handler takes a copy of the rows, since the next ReflashInfo replaces MainItemList.
    item.exBtn->onClick.set([this, rows = group.rows] {
        ReflashPopChoose(rows);
        PopChoose->setActive(true);
    });
}

void Celebration_Gui::ReflashGoldBar() const {
    NowGoldBar->text = fmt::format("={}", LocalStore_Saves::LoadGoldBar());
}

void Celebration_Gui::ReflashPopChoose(const Rows& rows) {
    // Read afresh at each opening, which forgets the choices of a popup closed without an
    // exchange. It must come before the cards are made, because offer() reads goldnum to decide
    // whether the plus is shown.
    goldnum = LocalStore_Saves::LoadGoldBar();
    unspent_txt->text = std::to_string(goldnum);
    clearRows(Poplist);
    for (const pb::ActivityRewardInfo& row : rows) {
        // A used-up row gets no card. A new card's hasMAX is false, so SetAllAdd would otherwise
        // show a plus on it.
        if (CelebrationCardItem::remainingOf(row) <= 0) continue;
        auto& card = addRow(*ChooseItem, std::to_string(row.exchangePropId)).require<CelebrationCardItem>();
        card.offer(row);
        Poplist.emplace_back(&card);
    }
}

void Celebration_Gui::SetAllAdd(bool on) const {
    for (const Ref<CelebrationCardItem>& card : Poplist) {
        log::debug("Exchange card {}: hasMAX {}", card->object().name, card->hasMAX);
        // Cards at their limit keep the plus hidden even when gold is free again.
        card->add->object().setActive(on && !card->hasMAX);
    }
}

// Changes the working count and its text only; the stored balance is left alone.
void Celebration_Gui::spend(std::int64_t goldBars) {
    goldnum -= goldBars;
    unspent_txt->text = std::to_string(goldnum);
}

void Celebration_Gui::exchange() const {
    std::vector<pb::Prop> chosen;
    for (const Ref<CelebrationCardItem>& card : Poplist) {
        if (card->Getnum() > 0) chosen.push_back(card->choice());
    }
    // With nothing chosen there is nothing to ask the server, so the popup just closes.
    if (chosen.empty()) return PopChoose->setActive(false);
    uiHub().netManager->exchangeActivityRewardReq(activityId, chosen);
}

void Celebration_Gui::openShop() {
    Ui_Manager& hub = uiHub();
    hub.SetWhichGuiIsOpen(WhichGuiIsOpen::InApp_Gui);
    // Set before OpenPanel, so that the tab is already chosen when the shop comes up.
    hub.inApp_Gui->CurrcyTab = ShopTab::Celebration;
    hub.OpenPanel(*this, *hub.inApp_Gui);
}

}  // namespace vexa
