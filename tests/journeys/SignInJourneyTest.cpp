/*
 * Plays through the sign-in week by taps and by moving the server's clock, then checks that
 * chapter rewards, claimed through the same kind of request, do not count as signing in. The tests
 * read the screen as one string of marks per day and confirm each dialog in the order it appears.
 * A dialog left open or out of turn would upset the steps after it. Balances start at 1000 coins
 * and 100 diamonds unless a test sets them.
 */
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "lobby/signin/Sign_Gui.h"
#include "net/NetManager.h"
#include "setup/levels/Level_Gui.h"
#include "support/game/ProgressTest.h"

namespace vexa {
namespace {

using testing::ElementsAre;

constexpr const char* makeUpQuestion = "是否花费20钻石进行补签";

class SignInJourney : public ProgressTest {
protected:
    static Sign_Gui& screen() { return *uiHub().sign_Gui; }
    // Days count from one and InfoObjs from zero; at() throws for a day that has no item.
    void tapDay(int number) { tap(screen().InfoObjs.at(number - 1)); }
    /// Each day's marks; the open day has a star.
    static std::vector<std::string> days() {
        std::vector<std::string> all;
        for (const Ref<GameObject>& item : screen().InfoObjs) {
            const bool open = item->require<Image>().sprite == screen().Get_Img;
            all.push_back((open ? "*" : "") + marksOf(*item, {"Yes", "Lock", "BU"}));
        }
        return all;
    }
};

TEST_F(SignInJourney, OneDayIsFreeAndTheNextCostsDiamonds) {
    prepare();
    enter("Task_Btn");
    EXPECT_THAT(days(), ElementsAre("*", "Lock", "Lock", "Lock", "Lock", "Lock", "Lock"));
    tapDay(2);
    confirm("还不能领取此日奖励");
    tapDay(1);
    confirm("金币 300");
    EXPECT_FALSE(uiHub().message_Gui->isShown()) << "this channel has no videos";
    tapDay(1);
    confirm("此日奖励已领取");
    // Sends the request past the screen, which has its own refusal, to show that the server also
    // turns down a second claim, in different words.
    uiHub().netManager->getPlayerMissionRewardsReq(Sign_Gui::missionId);
    player->settle();
    confirm("该奖励已经领取过了");
    EXPECT_THAT(days(), ElementsAre("Yes", "*Lock BU", "Lock", "Lock", "Lock", "Lock", "Lock"));

    tapDay(2);
    tap(uiHub().message_Gui->no_Btn);
    expectBalance(1300, 100);
    tapDay(2);
    confirm(makeUpQuestion);
    player->confirm();
    // Making up day 2 costs 20 diamonds, and the earlier "no" cost nothing. Once the date moves
    // on, day 3 is open without the BU mark and is free.
    expectBalance(1300, 80);
    EXPECT_THAT(days(), ElementsAre("Yes", "Yes", "*Lock BU", "Lock", "Lock", "Lock", "Lock"));

    player->advanceServerClock(day);
    EXPECT_THAT(days(), ElementsAre("Yes", "Yes", "*", "Lock", "Lock", "Lock", "Lock"));
    tapDay(3);
    confirm("钻石 20");
    expectBalance(1300, 100);

    tap(screen().back_Btn);
    player->press(Key::Escape);
    player->settle();
    EXPECT_TRUE(player->sees("确定")) << "the back key works again in the lobby";
}

TEST_F(SignInJourney, TheWeekOutlastsTheMonthAndThenStartsAgain) {
    // One diamond short of the make-up price of 20.
    prepare().setCount(player->id(), int(Currency::Diamond), 19);
    enter("Task_Btn");
    tapDay(1);
    player->confirm();
    tapDay(2);
    confirm(makeUpQuestion);
    confirm("钻石不足");

    // Six steps of five days put the seventh sign-in 30 days after the first. The skipped days
    // neither restart the week nor cost anything: the diamonds only rise, from 19 to 39.
    for (int number = 2; number <= 7; ++number) {
        player->advanceServerClock(5 * day);
        tapDay(number);
        player->confirm();
    }
    EXPECT_THAT(days(), testing::Each("Yes"));
    expectBalance(2300, 39);
    player->advanceServerClock(2 * day);
    EXPECT_EQ(days().front(), "*");
}

TEST_F(SignInJourney, AVideoAddsDiamondsOnItsChannels) {
    prepare("oppo");
    enter("Task_Btn");
    tapDay(1);
    confirm("金币 300");
    confirm("观看视频可以获赠20钻石哦");
    player->run(3.2f);
    player->settle();
    confirm("钻石 20");
    expectBalance(1300, 120);
}

TEST_F(SignInJourney, DrawsAnUnsortedListWithOddDays) {
    prepare();
    enter("Task_Btn");
    const std::vector<pb::Prop> coins{{.Id = 10001, .Num = 5}};
    // The items must come out sorted as days 1, 2, 4 and 9. State 1 draws as claimed, the odd
    // state 7 draws no mark and ignores taps, the first day with state 0 is open, and the one
    // after it is locked.
    screen().RewardInfos = {{9, 0, coins}, {2, 7, coins}, {4, 0, {}}, {1, 1, coins}};
    screen().refresh(false);
    EXPECT_THAT(days(), ElementsAre("Yes", "", "*", "Lock"));
    EXPECT_EQ(screen().InfoObjs[3]->name, "9");
    EXPECT_FALSE(screen().InfoObjs[2]->at<Image>("Icon").sprite);
    tapDay(2);
    EXPECT_FALSE(uiHub().message_Gui->isShown());
}

TEST_F(SignInJourney, AChapterRewardIsPaidOnceAndIsNoSignIn) {
    prepare("oppo").winLevels(player->id(), 30);
    enter("playLevels_Btn");
    const Level_Gui& levels = *uiHub().level_Gui;
    // The unit shown first may not be the one with a reward waiting; then the one before it is
    // opened.
    if (!player->shown(levels.RedPoint)) tap(levels.Last_Unit);
    tap(levels.Star_Btn);
    confirm("金币 3000");
    EXPECT_FALSE(uiHub().message_Gui->isShown()) << "no video is offered";
    EXPECT_FALSE(player->shown(levels.RedPoint));
    // The chapter's claim must not mark today's sign-in as done.
    EXPECT_FALSE(uiHub().netManager->SignIsCompleted);

    uiHub().netManager->getPlayerMissionRewardsReq(2);
    player->settle();
    confirm("该奖励已经领取过了");
    expectBalance(4000, 200);
}

}  // namespace
}  // namespace vexa
