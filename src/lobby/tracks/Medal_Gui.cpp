/*
 * Shows the two medal tracks as one list with an item for each level. `refreshUI` throws the items
 * away and builds them anew from `MedalManager`, whose data must have arrived for the list to have
 * rows. `scrollToNextReward` then reads the marks that `fillHalf` has set on the items, so it has
 * to come last. Taps and purchases change nothing here themselves; they only send requests.
 */
#include "lobby/tracks/Medal_Gui.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "lobby/shop/InAppManager.h"
#include "lobby/tracks/MedalManager.h"
#include "net/NetManager.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/host/AndroidTools.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/lobby/Main_Gui.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/GameName.h"

namespace vexa {
namespace {

// The rows' `Status` numbers are cast to this type, so the order here fixes their meaning: 0 is
// claimable and 3 lacks stars.
enum class Status { Claimable, Locked, Claimed, NeedsStars };

constexpr const char* normalHalf = "free_img";
constexpr const char* eliteHalf = "dee_img";

/// Whether this is its track's first row that still lacks stars.
bool isNextToEarn(const MedalManager::Track& track, int level) {
    // The map is sorted by level, so the first match is the lowest. With the statuses 2, 0, 3, 3
    // for levels 1 to 4, only level 3 is next.
    const auto next =
        std::ranges::find_if(track, [](const auto& row) { return Status(row.second.Status) == Status::NeedsStars; });
    return next != track.end() && next->first == level;
}

void showReward(const GameObject& half, const pb::Prop& reward) {
    half.at("item_Image").setActive(true);
    showProp(half.at<Image>("item_Image"), half.at<Image>("Frame"), reward);
    half.at<Text>("Count").text = std::to_string(*reward.Num);
    half.at<Text>("Name").text = GameName::GetPropName(reward.Id);
}

void buyEliteWithDiamonds() {
    uiHub().iapManager->Purchase(uiHub().iapManager->MonthCardInfo, Currency::Diamond);
    // Only a payment in real money is followed by a fresh track. The card's expiry comes with the props.
    uiHub().netManager->getPlayerPropListReq();
    // Follows the request for the props because `fillHalf` locks the elite halves by the card's
    // expiry.
    uiHub().netManager->getPlayerMonthCardRewardsInfoReq();
}

void buyElite() {
    // On this channel the card is paid for in diamonds, after a question to the player; elsewhere
    // the purchase in real money starts at once.
    if (AndroidTools::channel == "yyb") {
        // The 300 is plain text and is not read from `MonthCardInfo`, so a change of price needs a
        // change here.
        uiHub().message_Gui->OpenYesNoMessage("是否花费300钻石购买精英勋章？", buyEliteWithDiamonds);
    } else {
        uiHub().iapManager->Purchase(uiHub().iapManager->MonthCardInfo, Currency::Rmb);
    }
}

}  // namespace

VEXA_COMPONENT(Medal_Gui, back_Btn, unlock_Btn, Level_text, Need_text, Time_text, stars, list, MedalItem);

void Medal_Gui::onCreate() {
    unlock_Btn->onClick.set(buyElite);
    bindBack(*back_Btn, [this] {
        uiHub().OpenPanel(*this, *uiHub().main_Gui);
        uiHub().SetWhichGuiIsOpen(WhichGuiIsOpen::CanQuit);
    });
}

void Medal_Gui::Show() {
    BaseManager::Show();
    refreshUI();
    scrollToNextReward();
}

// May run again while the screen is open, since it clears the old items first. It does not scroll;
// only `Show` does.
void Medal_Gui::refreshUI() {
    CleanIteam();
    unlock_Btn->object().setActive(!MedalManager::isEliteOpen());
    addLevels();
    showProgress();
}

void Medal_Gui::ItemClick(const pb::PlayerMonthCardRewardsInfo& info) {
    // Stored before the request goes out, so that it is in place whenever the reply is handled.
    currentType = info.Type;
    uiHub().netManager->getPlayerMonthCardRewardReq(info.Type, info.Day);
}

void Medal_Gui::CleanIteam() {
    clearRows(MedalItems);
}

void Medal_Gui::addLevels() {
    const MedalManager::Track& normal = uiHub().medalManager->getNormalMedalInfos();
    const MedalManager::Track& elite = uiHub().medalManager->getVIPMedalInfos();
    log::debug("aaa数量1：{}", normal.size());
    log::debug("aaa数量2：{}", elite.size());
    log::debug("aaa数量3：{}", std::max(normal.size(), elite.size()));

    // Merges the levels of both tracks, sorted and without repeats: {1, 2} and {2, 3} give three
    // items. A level that only one track has still gets its item.
    std::set<int> levels;
    for (const MedalManager::Track* track : {&normal, &elite}) {
        for (const auto& [level, info] : *track) levels.insert(level);
    }
    for (const int level : levels) {
        // Levels 1, 2 and 4 give a warning before 4. The list is built all the same.
        if (level > 1 && !levels.contains(level - 1)) log::warning("The medal track has a gap before level {}", level);
        GameObject& item = addRow(*MedalItem, fmt::format("Day{}", level));
        MedalItems.emplace_back(&item);
        item.at<Text>("MedalLv_bg/Text").text = fmt::format("等级{}", level);
        item.at("MedalLv_bg/Reached").setActive(MedalManager::IsStarsEnough(level));
        // Testing first matters, as `at` throws for an absent level. A half without a row keeps
        // the look of the template.
        if (normal.contains(level)) fillHalf(item.at(normalHalf), normal.at(level), isNextToEarn(normal, level));
        if (elite.contains(level)) fillHalf(item.at(eliteHalf), elite.at(level), isNextToEarn(elite, level));
    }
}

void Medal_Gui::fillHalf(const GameObject& half, const pb::PlayerMonthCardRewardsInfo& info, bool isNext) {
    // Without a card the elite half shows as locked whatever status its row carries, even a
    // claimable one.
    const bool closed = info.Type == MedalManager::eliteTrack && !MedalManager::isEliteOpen();
    const Status status = closed ? Status::Locked : Status(info.Status);
    const bool lacksStars = status == Status::NeedsStars;
    half.at("Ready").setActive(status == Status::Claimable);
    half.at("LockBg").setActive(status == Status::Locked);
    // Of the rows that lack stars, the next to earn shows `need_image` and the later ones show the
    // lock.
    half.at("lock_Image").setActive(status == Status::Locked || (lacksStars && !isNext));
    half.at("need_image").setActive(lacksStars && isNext);
    half.at("get_Image").setActive(status == Status::Claimed);
    // Copies the row, because `SetMedalInfos` clears the tracks while the items may still stand.
    // Bound before the test for rewards, so that a half without one answers taps too.
    half.require<Button>().onClick.set([this, info] { ItemClick(info); });

    // `front` needs a reward. Of several, only the first is shown.
    if (info.Rewards.empty()) return log::warning("Level {} of medal track {} has no reward", info.Day, info.Type);
    showReward(half, info.Rewards.front());
}

void Medal_Gui::showProgress() const {
    // With 37 stars the level is 3, seven marks are lit and 3 stars are needed. At 40 the level is
    // 4, no mark is lit and 10 are needed.
    const int earned = MedalManager::getAccordStars();
    Level_text->text = fmt::format("{}级", MedalManager::getLevels());
    Need_text->text = std::to_string(MedalManager::starsPerLevel - earned);
    Time_text->text = fmt::format("刷新时间剩余:{}天", MedalManager::getRemainDay());
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->setActive(i < earned);
}

void Medal_Gui::scrollToNextReward() const {
    const auto waits = [](const GameObject& half) {
        return half.at("Ready").activeSelf() || half.at("need_image").activeSelf();
    };
    // The items stand in rising order of level, so this finds the lowest level with something to
    // claim or to earn next on either track. If nothing waits, the list stays where it is.
    for (const Ref<GameObject>& item : MedalItems) {
        if (waits(item->at(normalHalf)) || waits(item->at(eliteHalf))) return list->reveal(*item, true);
    }
}

}  // namespace vexa
