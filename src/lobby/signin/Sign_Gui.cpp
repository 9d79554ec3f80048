/*
 * Builds one row for each sign-in day, with a click that merely explains the day's state. It then
 * gives the first day not yet taken a new look and a click that claims it or, once today's reward
 * is taken, offers to make it up. Clicks change nothing here but send requests, so `RewardInfos`
 * must be brought up to date before the next `refresh`.
 */
#include "lobby/signin/Sign_Gui.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/NetManager.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/GameName.h"

namespace vexa {
namespace {

constexpr int notTaken = 0;
constexpr int taken = 1;

void showReward(const GameObject& item, const pb::Prop& reward) {
    showProp(item.at<Image>("Icon"), item.at<Image>("Frame"), reward);
    item.at<Text>("num_Text").text = std::to_string(*reward.Num);
    item.at<Text>("Name").text = GameName::GetPropName(reward.Id);
}

// A status other than these two brings up no message.
void explain(int status) {
    if (status == taken) uiHub().message_Gui->OpenOKMessage("此日奖励已领取");
    if (status == notTaken) uiHub().message_Gui->OpenOKMessage("还不能领取此日奖励");
}

void claimToday() {
    uiHub().netManager->getPlayerMissionRewardsReq(Sign_Gui::missionId);
}

void askToMakeUp() {
    uiHub().message_Gui->OpenYesNoMessage("是否花费20钻石进行补签", [] { uiHub().netManager->reissueSignReq(); });
}

}  // namespace

VEXA_COMPONENT(Sign_Gui, RewardItem, Get_Img, back_Btn);

void Sign_Gui::onCreate() {
    bindBack(*back_Btn, [this] {
        Close();
        // The back key does nothing while this screen counts as the front one.
        uiHub().SetWhichGuiIsOpen(WhichGuiIsOpen::CanQuit);
    });
}

void Sign_Gui::Show() {
    BaseManager::Show();
    refresh(uiHub().netManager->SignIsCompleted);
}

void Sign_Gui::refresh(bool IsSign) {
    // The search below takes the first open day in list order, so the list must run by day.
    std::ranges::stable_sort(RewardInfos, {}, &pb::PlayerSignInfo::Day);
    // Old rows must go first, or a day's position would no longer lead to its own row.
    clearRows(InfoObjs);
    for (const pb::PlayerSignInfo& day : RewardInfos) InfoObjs.emplace_back(&addDay(day));

    const auto open = std::ranges::find(RewardInfos, notTaken, &pb::PlayerSignInfo::Status);
    // Rows and days share their positions: with days 1 to 3 taken, day 4 is found at index 3, and
    // so is its row. When each day is taken, none is offered.
    if (open != RewardInfos.end()) offerDay(*InfoObjs[open - RewardInfos.begin()], IsSign);
}

GameObject& Sign_Gui::addDay(const pb::PlayerSignInfo& day) {
    GameObject& item = addRow(*RewardItem, std::to_string(day.Day));
    item.at<Text>("Day_Text").text = fmt::format("第{}天", day.Day);
    if (day.Rewards.empty()) {
        // The row is kept even so, which keeps rows and days in step.
        log::warning("Day {} of the sign-in has no reward", day.Day);
    } else {
        showReward(item, day.Rewards.front());
    }
    item.at("Yes").setActive(day.Status == taken);
    item.at("Lock").setActive(day.Status == notTaken);
    item.require<Button>().onClick.set([status = day.Status] { explain(status); });
    return item;
}

// Runs after `addDay` and overrides its work. A day to make up keeps its lock and gains "BU",
// while a free one loses the lock and shows "Claim" and "Shine".
void Sign_Gui::offerDay(const GameObject& item, bool asMakeUp) const {
    item.require<Image>().sprite = Get_Img;
    item.at("Lock").setActive(asMakeUp);
    item.at("BU").setActive(asMakeUp);
    item.at("Claim").setActive(!asMakeUp);
    item.at("Shine").setActive(!asMakeUp);
    item.require<Button>().onClick.set(asMakeUp ? askToMakeUp : claimToday);
}

}  // namespace vexa
