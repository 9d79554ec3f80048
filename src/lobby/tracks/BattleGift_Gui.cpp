/*
 * Builds the reward rows from the JSON table, draws a bar up to the player's score and marks the
 * rows as locked, claimable or received. `GiftInfos` and `GiftList` share one index, on which the
 * loops over the rows rely, so both must change together in `InitGift`. `Show` first paints from
 * the locally stored score and then asks the server. `refreshGiftState` settles the marks from the
 * received scores, and it reads the locks that `refreshUnlock` has set.
 */
#include "lobby/tracks/BattleGift_Gui.h"

#include <algorithm>

#include "battle/sound/Audio_Manager.h"
#include "data/records/JsonReader.h"
#include "data/store/LocalStore_Account.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "lobby/tracks/GiftBagItem_Gui.h"
#include "net/NetManager.h"
#include "net/protocol/LobbyRecords.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/PropItem_Gui.h"

namespace vexa {
namespace {

// `filledHeight` takes this as the distance between neighbouring scores of the table. Over a wider
// gap the bar gets to the next row early and waits there.
constexpr int pointsPerRow = 50;
/// A row's label closer than this to the score would lie under the score's own.
constexpr int labelClearance = 20;

constexpr float barWidth = 5;
/// The bar's length below the first row, and beyond the first and the last together.
constexpr float barFoot = 85;
// Less `barFoot`, this leaves 140 - 85 = 55 of bar above the last row.
constexpr float barEnds = 140;
/// The length that the first 50 points fill.
constexpr float firstStretch = 100;

constexpr const char* glow = "RewardGroupEff2";

}  // namespace

VEXA_COMPONENT(BattleGift_Gui, rewardGround, giftBag, TipWindow, TipButton, GetAllBtn, background_Btn, back_Btn, list,
               score_progress_bg, score_progress_up, score_txt, get, unget);

void BattleGift_Gui::onCreate() {
    background_Btn->onClick.set([this] { Close(); });
    back_Btn->onClick.set([this] { Close(); });
    TipButton->onClick.set([this] { TipWindow->setActive(!TipWindow->activeSelf()); });
    GetAllBtn->onClick.set([] { uiHub().netManager->getAllRankRewardReq(); });
}

void BattleGift_Gui::InitRankRewardJson(std::string_view json) {
    GiftInfos = fromJson<std::vector<BattleGiftInfo>>(json);
    InitGift();
}

void BattleGift_Gui::InitGift() {
    clearRows(giftBags_);
    clearRows(GiftList);
    GiftDic.clear();
    for (const BattleGiftInfo& gift : GiftInfos) {
        const int score = gift.battleScore;
        GameObject& row = addRow(*rewardGround, std::to_string(score));
        // The newest row becomes the first sibling, so the sibling order is the reverse of
        // `GiftList`.
        row.setSiblingIndex(0);
        GiftList.emplace_back(&row);
        // `emplace` keeps the first row of a repeated score. The second is logged and stays in
        // `GiftList`, but cannot be found by score.
        if (!GiftDic.emplace(score, &row).second) log::error("giftInfo.battleScore:{}", score);

        row.at<Text>("everLable/num").text = std::to_string(score);
        row.at<Button>("RewardItemGroup").onClick.set([score] { uiHub().netManager->getRankRewardReq(score); });
        for (const RewardInfo& reward : gift.rewards) {
            addRow(row.at("RewardItemGroup/RewardItem"), std::to_string(reward.propId))
                .require<PropItem_Gui>()
                .show({.Id = reward.propId, .Num = reward.count, .qualityLevel = reward.level});
        }
    }
}

void BattleGift_Gui::Show() {
    BaseManager::Show();
    // The order matters: the bar and the labels get their sizes before the list scrolls to the
    // score. `refreshUnlock` lights each reached row, even a received one, until
    // `refreshGiftState` learns which are received.
    setProgress();
    refreshUnlock();
    list->reveal(score_txt->object(), true);
    uiHub().netManager->getPlayerRankRewardInfoReq();
    uiHub().netManager->getPlayerRankMileStoneGiftInfoReq();
}

void BattleGift_Gui::Close() {
    interfaceSounds().MenuBack();
    for (const Ref<GameObject>& row : GiftList) row->at(glow).setActive(false);
    BaseManager::Close();
}

void BattleGift_Gui::setProgress() {
    // Brings the layout up to date first, because `heightOfRow` reads the rows' positions.
    Rect::of(object()).rebuild();
    // Must precede `filledHeight`, which uses this as its upper limit. With the last row 900 above
    // the first it is 1040, and without rows 140.
    TotleProgress = (GiftList.empty() ? 0 : heightOfRow(GiftList.size() - 1)) + barEnds;
    score_progress_bg->resize({barWidth, TotleProgress});

    const int score = LocalStore_Account::LoadRanking();
    score_txt->text = std::to_string(score);
    score_progress_up->resize({barWidth, filledHeight(score)});
    hideLabelUnderScore(score);
}

/// Above the first row.
float BattleGift_Gui::heightOfRow(std::size_t index) const {
    // Needs at least one row. Its callers test for an empty table before they come here.
    return GiftList[index]->localPosition().y - GiftList.front()->localPosition().y;
}

// With rows 200 apart for 50, 100 and 150 points, a score of 120 has reached two rows. The bar is
// then 85 + 200 + 200 * 20 / 50 = 365 long.
float BattleGift_Gui::filledHeight(int score) const {
    if (GiftInfos.empty() || score <= 0) return 0;
    // 25 points give 100 * 25 / 50 = 50.
    if (score < pointsPerRow) return firstStretch * float(score) / pointsPerRow;

    // The count of reached rows serves as the index of the next one, which holds only while the
    // table is sorted by rising score.
    const auto next = std::size_t(
        std::ranges::count_if(GiftInfos, [score](const BattleGiftInfo& gift) { return gift.battleScore <= score; }));
    // The table starts above this score, so the bar waits at the foot of the first row.
    if (next == 0) return barFoot;
    const float from = heightOfRow(next - 1);
    // Past the last row the bar rises at about the same pace until it is full.
    const float rise = next < GiftInfos.size() ? heightOfRow(next) - from : barEnds;
    // The cap keeps the bar from passing the next row: 120 points after a row of 50 would give
    // 1.4.
    const float share = std::min((float(score) - float(GiftInfos[next - 1].battleScore)) / pointsPerRow, 1.f);
    // Past the last row the limit is met when 140 * share comes to 55, about 20 points on.
    return std::min(barFoot + from + rise * share, TotleProgress);
}

void BattleGift_Gui::hideLabelUnderScore(int score) const {
    for (std::size_t i = 0; i < GiftList.size(); ++i) {
        // The 64-bit difference cannot overflow for any two scores. At 110 points the label 100 is
        // hidden, at 120 it shows.
        const std::int64_t distance = std::abs(std::int64_t(score) - GiftInfos[i].battleScore);
        GiftList[i]->at("everLable").setActive(distance >= labelClearance);
    }
}

void BattleGift_Gui::refreshUnlock() const {
    const int score = LocalStore_Account::LoadRanking();
    for (std::size_t i = 0; i < GiftList.size(); ++i) {
        const bool reached = score >= GiftInfos[i].battleScore;
        GiftList[i]->at("lock").setActive(!reached);
        GiftList[i]->at(glow).setActive(reached);
    }
}

void BattleGift_Gui::refreshGiftState(const std::vector<int>& received) const {
    for (std::size_t i = 0; i < GiftList.size(); ++i) {
        const GameObject& row = *GiftList[i];
        const bool isReceived = std::ranges::find(received, GiftInfos[i].battleScore) != received.end();
        // Reads the lock's own flag instead of the score, so `refreshUnlock` must have run since
        // the score changed.
        const bool claimable = !isReceived && !row.at("lock").activeSelf();
        // Locked and received rows share the sprite `get`; the lock and the "Received" mark tell
        // them apart.
        row.require<Image>().sprite = claimable ? unget : get;
        row.at(glow).setActive(claimable);
        row.at("Received").setActive(isReceived);
    }
}

void BattleGift_Gui::InsideMileStone(const std::vector<pb::MallInfo>& offers) {
    clearRows(giftBags_);
    for (const pb::MallInfo& offer : offers) {
        const auto row = GiftDic.find(offer.battleScore);
        if (row == GiftDic.end() || offer.Costs.empty() || offer.Goods.empty()) {
            log::error("Milestone offer {} lacks a row, a price or a good", offer.mallId);
            continue;
        }
        giftBags_.emplace_back(&addRow(*giftBag, fmt::format("Offer {}", offer.mallId), row->second));
        giftBags_.back()->require<GiftBagItem_Gui>().show(offer);
    }
}

}  // namespace vexa
