/*
 * Tests the two reward tracks, one climbed by battle score and one by medal stars, plus the date
 * rule that ends a medal season. Scores, stars and offers are placed on the server before the
 * screen is entered; the drawing tests instead feed uneven lists straight into the client and
 * redraw. Helpers reduce the rows to scores or mark names, which are compared before and after
 * each claim. A claim must show at once, and for the score track it must still hold after
 * reopening.
 */
#include <fmt/core.h>

#include <climits>

#include "data/store/LocalStore_Account.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "lobby/chests/BoxOpen_Gui.h"
#include "lobby/shop/InAppManager.h"
#include "lobby/tracks/BattleGift_Gui.h"
#include "lobby/tracks/MedalManager.h"
#include "lobby/tracks/Medal_Gui.h"
#include "support/TimeZone.h"
#include "support/game/ProgressTest.h"

namespace vexa {
namespace {

using testing::ElementsAre;

constexpr const char* alreadyClaimed = "该奖励已经领取过了";
constexpr const char* notReached = "还未达到领取条件";

class RankRewardJourney : public ProgressTest {
protected:
    static BattleGift_Gui& screen() { return *uiHub().battlegift_Gui; }
    void claim(int score) { tap(screen().GiftDic.at(score)->at("RewardItemGroup")); }
    /// The scores of the rows for which this holds.
    static std::vector<int> scoresWhere(bool (*holds)(const GameObject&)) {
        // The result follows the order of GiftDic, and the tests expect the scores ascending. The
        // parameter is a plain function pointer, so only lambdas without captures fit.
        std::vector<int> scores;
        for (const auto& [score, row] : screen().GiftDic) {
            if (holds(*row)) scores.push_back(score);
        }
        return scores;
    }
    static std::vector<int> claimable() {
        return scoresWhere([](const GameObject& row) {
            const bool glows = row.at("RewardGroupEff2").activeSelf();
            // Each row's background is checked along the way, so a row whose glow and sprite
            // disagree fails whichever test asks.
            EXPECT_EQ(row.require<Image>().sprite, glows ? screen().unget : screen().get);
            return glows;
        });
    }
};

TEST_F(RankRewardJourney, ClaimsOneRowAndThenTheRest) {
    prepare().setScore(player->id(), 150);
    enter("BattleScore_Btn");
    EXPECT_TRUE(player->sees("金币 350")) << "the list opens at the player's score";
    EXPECT_THAT(claimable(), ElementsAre(50, 100, 150));
    claim(100);
    confirm("金币 300");
    claim(100);
    confirm(alreadyClaimed);
    claim(200);
    confirm(notReached);
    expectBalance(1300, 100);

    player->tapAt({20, 20});
    ASSERT_FALSE(screen().isShown());
    // Reopened to show that the claim is remembered and not just drawn. The 600 coins collected
    // next are for rows 50 and 150, which brings 1300 to 1900.
    tap("BattleScore_Btn");
    EXPECT_THAT(claimable(), ElementsAre(50, 150));
    tap(screen().GetAllBtn);
    confirm("金币 600");
    EXPECT_THAT(claimable(), ElementsAre());
    tap(screen().GetAllBtn);
    confirm("没有可以领取的奖励");
    expectBalance(1900, 100);
}

TEST_F(RankRewardJourney, TheBarRisesWithAnyScore) {
    prepare();
    player->logIn();
    screen().InitRankRewardJson(R"([{"battleScore":50}, {"battleScore":100}, {"battleScore":150}])");
    screen().Show();
    // The distance between two rows is measured, not assumed, so the expected heights follow the
    // layout. It is positive because higher scores sit further up.
    const float pitch = screen().GiftList[1]->localPosition().y - screen().GiftList[0]->localPosition().y;
    ASSERT_GT(pitch, 0);
    // Two gaps between three rows plus 140, reached by scores well past the last row.
    const float full = 2 * pitch + 140;
    const struct {
        int score;
        float height;
        std::vector<int> hiddenLabels;
    } cases[] = {
        {0, 0, {}},
        {49, 98, {50}},
        {110, 85 + 1.2f * pitch, {100}},
        {120, 85 + 1.4f * pitch, {}},
        {135, 85 + 1.7f * pitch, {150}},
        {150, 85 + 2 * pitch, {150}},
        {199, full, {}},
        {INT_MAX, full, {}},
        {INT_MIN, 0, {}},
    };
    // From the first row on, a height is 85 plus the rows climbed: 110 is 60 above 50, and 60 / 50
    // gives 1.2 rows. A label hides while the bar ends close to its row, so 110 hides the one at
    // 100 and 120 hides none. The extremes of int must neither overflow nor draw a negative bar.
    for (const auto& [score, height, hiddenLabels] : cases) {
        SCOPED_TRACE(score);
        LocalStore_Account::SaveRanking(score);
        screen().Show();
        EXPECT_NEAR(screen().score_progress_up->height(), height, 0.01f);
        EXPECT_EQ(scoresWhere([](const GameObject& row) { return !row.at("everLable").activeSelf(); }), hiddenLabels);
    }

    LocalStore_Account::SaveRanking(100);
    screen().Show();
    player->step();
    // Compares real screen positions after a frame, so the bar's top must meet the row itself and
    // not just match the formula above.
    EXPECT_NEAR(screen().score_progress_up->onScreen().max.y, screen().GiftDic.at(100)->position().y, 1);

    screen().InitRankRewardJson("[]");
    screen().Show();
    // Names a score without a row; with an empty list this must be passed over and the bar stay at
    // zero.
    screen().refreshGiftState({50});
    EXPECT_EQ(screen().score_progress_up->height(), 0);
}

TEST_F(RankRewardJourney, AnOfferOnItsRowCanBeBought) {
    prepare().setScore(player->id(), 300);
    player->server().offerMilestone(player->id());
    enter("BattleScore_Btn");
    std::vector<pb::MallInfo> offers = uiHub().iapManager->MilestoneInfos;
    // There is no row for 301, so this offer has nowhere to go and must be skipped. The list is a
    // copy, which leaves the manager's own offers untouched.
    offers.push_back({.mallId = 99, .battleScore = 301});
    // Placing the same offers twice must not double them, hence the single price expected on row
    // 300.
    for (int rebuilds = 0; rebuilds < 2; ++rebuilds) screen().InsideMileStone(offers);
    EXPECT_THAT(player->texts(screen().GiftDic.at(300)), testing::Contains("12元").Times(1));

    tap("300/Offer 53/Buy");
    tap("payPanel/Frame/Body/Confirm");
    confirm("物品购买成功");
    expectBalance(1000, 250);
}

class MedalJourney : public ProgressTest {
protected:
    static Medal_Gui& screen() { return *uiHub().Medal_Gui; }
    /// The marks of a track's first five levels.
    static std::vector<std::string> marks(const char* half) {
        std::vector<std::string> all;
        for (const Ref<GameObject>& item : screen().MedalItems) {
            // Stops at five levels, which is enough to show claimed, open, next and locked side by
            // side.
            if (all.size() < 5)
                all.push_back(marksOf(item->at(half), {"lock_Image", "LockBg", "get_Image", "need_image"}));
        }
        return all;
    }
    static std::string progress() {
        const auto lit = std::ranges::count_if(screen().stars, [](const auto& star) { return star->activeSelf(); });
        return fmt::format("{}, {} lit, {} needed", screen().Level_text->text, lit, screen().Need_text->text);
    }

    static constexpr const char* closed = "lock_Image LockBg";
};

TEST_F(MedalJourney, ClaimsBothTracksUntilTheMonthEnds) {
    prepare().addMedalStars(player->id(), 27);
    enter("Medal_Btn");
    // A level takes ten stars: 27 makes level 2 with 7 lit, and 3 are missing for the next.
    EXPECT_EQ(progress(), "2级, 7 lit, 3 needed");
    EXPECT_THAT(marks("dee_img"), testing::Each(closed));
    tap("Day1/dee_img");
    confirm("需要先购买精英勋章");
    tap("Day3/free_img");
    confirm(notReached);

    tap("Day2/free_img");
    ASSERT_TRUE(player->shown(uiHub().boxopen_Gui)) << "a normal reward comes out of a chest";
    // The chest needs time before the tap that closes it counts; the marks behind it are read
    // afterwards.
    player->run(4);
    tap(uiHub().boxopen_Gui);
    // Level 1 is reached but unclaimed and so bears no mark, level 2 is claimed, level 3 is next
    // and the rest are locked.
    EXPECT_THAT(marks("free_img"), ElementsAre("", "get_Image", "need_image", "lock_Image", "lock_Image"));
    tap("Day2/free_img");
    confirm(alreadyClaimed);

    tap(screen().unlock_Btn);
    tap("payPanel/Frame/Body/Confirm");
    player->confirm();
    EXPECT_FALSE(player->shown(screen().unlock_Btn));
    tap("Day1/dee_img");
    confirm("钻石 50");
    tap("Day1/dee_img");
    confirm(alreadyClaimed);
    EXPECT_THAT(marks("dee_img"), ElementsAre("get_Image", "", "need_image", "lock_Image", "lock_Image"));
    expectBalance(1400, 150);

    // 35 days is longer than any month, so a new season has begun whatever the date. Stars, claims
    // and the purchased elite track must all be gone.
    player->advanceServerClock(35 * day);
    tap(screen().back_Btn);
    tap("Medal_Btn");
    EXPECT_EQ(progress(), "0级, 0 lit, 10 needed");
    EXPECT_THAT(marks("free_img"), ElementsAre("need_image", "lock_Image", "lock_Image", "lock_Image", "lock_Image"));
    EXPECT_THAT(marks("dee_img"), testing::Each(closed));
    EXPECT_TRUE(player->shown(screen().unlock_Btn));
}

TEST_F(MedalJourney, DiamondsOpenTheEliteTrackAtOnceOnYyb) {
    StandInServer& server = prepare("yyb");
    server.addMedalStars(player->id(), 10);
    server.setCount(player->id(), int(Currency::Diamond), 700);
    enter("Medal_Btn");
    tap(screen().unlock_Btn);
    confirm("是否花费300钻石购买精英勋章？");
    player->confirm();
    EXPECT_FALSE(player->shown(screen().unlock_Btn));
    // Ten stars make level 1, so its elite reward opens with the purchase itself, with no further
    // star needed. The price of 300 leaves 400 of the 700 diamonds.
    EXPECT_THAT(marks("dee_img"), ElementsAre("", "need_image", "lock_Image", "lock_Image", "lock_Image"));
    expectBalance(1000, 400);
}

TEST_F(MedalJourney, AClaimLeavesTheListWhereItWas) {
    prepare().addMedalStars(player->id(), 150);
    enter("Medal_Btn");
    tap("Day14/free_img");
    player->run(4);
    tap(uiHub().boxopen_Gui);
    // 150 stars reach level 15. Redrawing after the claim must not scroll back to the top, or
    // level 14 would be out of sight.
    EXPECT_TRUE(player->sees("等级14"));
}

TEST_F(MedalJourney, DrawsUnevenTracks) {
    prepare();
    enter("Medal_Btn");
    const std::vector<pb::Prop> coins{{.Id = 10001, .Num = 5}};
    // Six entries make three items, for levels 1, 2 and 4: the repeated level 1 gives one item,
    // level 3 is not filled in, and the entry that begins with 3 adds none. The elite half has an
    // entry for level 1 alone, so the other two stay without marks.
    uiHub().medalManager->SetMedalInfos(
        {{1, 1, 2, coins}, {1, 1, 3, coins}, {1, 2, 3, {}}, {1, 4, 1, coins}, {2, 1, 2, coins}, {3, 9, 0, coins}});
    // Sets the two times equal, the exact edge, at which the elite reward is still expected to be
    // closed.
    LocalStore_Saves::MonthCardTime = LocalStore_Saves::NowTime;
    screen().refreshUI();
    EXPECT_THAT(marks("free_img"), ElementsAre("get_Image", "need_image", closed));
    EXPECT_THAT(marks("dee_img"), ElementsAre(closed, "", ""));
    // Level 2 came with an empty list of goods, so its picture must be hidden.
    EXPECT_FALSE(player->shown("Day2/free_img/item_Image"));
    EXPECT_TRUE(player->shown("Day4/free_img/item_Image"));
}

TEST(MedalSeason, EndsWithTheMonthOfTheDevice) {
    constexpr std::time_t newYearsEve = 1'704'052'800;  // 31 December 2023, 20:00 UTC
    // 32 days after 31 December is 1 February 2024, in a leap year, which gives 29 days.
    constexpr std::time_t february = newYearsEve + 32 * 24 * 3600;
    const struct {
        const char* zone;
        std::time_t now;
        // Today counts as a day left, so the last day of a month gives 1. At the same instant it
        // is already 4 a.m. on 1 January in China, which gives 31.
        int daysLeft;
    } cases[] = {{"UTC0", newYearsEve, 1}, {TimeZone::china, newYearsEve, 31}, {"UTC0", february, 29}};
    for (const auto& [zone, now, daysLeft] : cases) {
        // Declared inside the loop, so each case runs under its own zone.
        const TimeZone device(zone);
        EXPECT_EQ(MedalManager::getRemainDay(now), daysLeft) << zone;
    }
}

}  // namespace
}  // namespace vexa
