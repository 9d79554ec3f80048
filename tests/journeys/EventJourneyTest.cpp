/*
 * Tests the celebration event, in which gold bars are exchanged for goods, and the remote switch
 * that offers or hides it. Most cases set the player's gold bars on the server, enter the screen,
 * open a group's popup and read its cards as short strings. Amounts chosen in the popup change
 * only the display until BuyBtn sends them, and the server then has the last word. The final two
 * cases deal with the service that turns the event on, including one that never answers.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "lobby/event/CelebrationCardItem.h"
#include "lobby/event/CelebrationMainItem.h"
#include "lobby/event/Celebration_Gui.h"
#include "lobby/shop/InApp_Gui.h"
#include "net/GetBatchGameDefinedReq.h"
#include "net/link/HttpHelper.h"
#include "support/TimeZone.h"
#include "support/game/ProgressTest.h"
#include "ui/lobby/Main_Gui.h"
#include "ui/widgets/HoldButton.h"

namespace vexa {
namespace {

using testing::ElementsAre;

constexpr int goldBar = int(Currency::GoldBar);

class EventJourney : public ProgressTest {
protected:
    static Celebration_Gui& screen() { return *uiHub().celebration_Gui; }
    static CelebrationCardItem& card(int index) { return *screen().Poplist.at(index); }
    static bool eventIsOffered() { return uiHub().main_Gui->Celebration_Btn->object().activeSelf(); }

    void enterWith(int goldBars) {
        prepare().setCount(player->id(), goldBar, goldBars);
        enter("Celebration_Btn");
    }
    // The key is the number in the group's object name: "2" for a group made by level, "10001" for
    // the prop that has a group to itself.
    void openGroup(const std::string& key) {
        tap("item" + key + "/Open");
        player->run(0.2f);
    }
    /// Each card as its controls and count read.
    static std::vector<std::string> cards() {
        std::vector<std::string> all;
        for (const Ref<CelebrationCardItem>& item : screen().Poplist) {
            // "-2/4+" means that two of four are chosen and both controls are offered. Without the
            // minus nothing can be taken back, and without the plus the limit or the gold bars are
            // used up.
            all.push_back((item->sub->object().activeSelf() ? "-" : "") + item->num->text +
                          (item->add->object().activeSelf() ? "+" : ""));
        }
        return all;
    }
    static std::vector<std::string> groups() {
        std::vector<std::string> all;
        for (const Ref<CelebrationMainItem>& item : screen().MainItems)
            all.push_back(item->object().name + " " + item->CanText->text);
        return all;
    }
};

TEST_F(EventJourney, ExchangesNoMoreThanTheGoldBarsPayFor) {
    enterWith(35);
    EXPECT_EQ(screen().NowGoldBar->text, "=35");
    openGroup("4");
    EXPECT_THAT(cards(), testing::Each("0/2")) << "50 each";
    // Buying with nothing chosen just closes the popup, with no message.
    tap(screen().BuyBtn);
    EXPECT_FALSE(player->shown(screen().PopChoose));
    EXPECT_FALSE(uiHub().message_Gui->isShown());

    openGroup("2");
    // At 10 gold bars each, three choices use 30 of the 35. The remaining 5 pay for no further
    // one, so every card loses its plus, not only those chosen.
    for (const int index : {0, 0, 1}) tap(card(index).add);
    EXPECT_THAT(cards(), ElementsAre("-2/4", "-1/4", "0/4", "0/4"));
    // Giving one back leaves 15, enough for another, and the plus returns everywhere.
    tap(card(1).sub);
    EXPECT_THAT(cards(), ElementsAre("-2/4+", "0/4+", "0/4+", "0/4+"));
    tap(card(3).add);

    const int first = card(0).ID, last = card(3).ID;
    const auto held = [&](int prop) { return player->server().count(player->id(), prop); };
    const int firstBefore = held(first), lastBefore = held(last);
    tap(screen().BuyBtn);
    player->confirm();
    // Each exchange brings 5 pieces, so two of the first card give 10 and one of the last gives 5.
    // The group's four cards allowed 4 each, 16 together, and 13 remain.
    EXPECT_EQ(held(first), firstBefore + 10);
    EXPECT_EQ(held(last), lastBefore + 5);
    EXPECT_FALSE(player->shown(screen().PopChoose));
    EXPECT_EQ(screen().NowGoldBar->text, "=5");
    EXPECT_EQ(groups()[2], "item2 剩余13次");
}

TEST_F(EventJourney, AHeldControlRepeatsUpToTheLimitWhichLastsAMonth) {
    enterWith(500);
    openGroup("10001");
    // Pressing counts once at once. After 0.65 seconds there is still just that one, and by 0.95
    // seconds repeats have made it 4. The second after release shows that the repeating has
    // stopped.
    const Vec2 plus = player->pointOn(card(0).add);
    player->pointerDown(plus);
    player->run(0.65f);
    EXPECT_EQ(card(0).Getnum(), 1);
    player->run(0.3f);
    EXPECT_EQ(card(0).Getnum(), 4);
    player->pointerUp(plus);
    player->run(1);
    EXPECT_EQ(card(0).Getnum(), 4);

    const auto hold = [&](const HoldButton& control) {
        const Vec2 point = player->pointOn(control);
        player->pointerDown(point);
        player->run(3);
        player->pointerUp(point);
    };
    // Three seconds are more than enough to reach either end, so the count must stop at 0 and at
    // 10 by itself. goldnum follows the choice before anything is bought: 500, then 400 for ten at
    // 10 each.
    hold(*card(0).sub);
    EXPECT_THAT(cards(), ElementsAre("0/10+"));
    EXPECT_EQ(screen().goldnum, 500);
    hold(*card(0).add);
    EXPECT_THAT(cards(), ElementsAre("-10/10"));
    EXPECT_EQ(screen().goldnum, 400);

    tap(screen().BuyBtn);
    confirm("金币 5000");
    expectBalance(6000, 100);
    EXPECT_EQ(groups().front(), "item10001 <color = red>剩余0次</color>");
    // A group with nothing left no longer opens its popup.
    openGroup("10001");
    EXPECT_FALSE(player->shown(screen().PopChoose));

    player->tapAt({10, 10});
    // The limit is counted on the server's clock. The screen is closed first and opened again
    // afterwards, so that it shows fresh numbers.
    player->advanceServerClock(30 * day);
    tap("Celebration_Btn");
    EXPECT_EQ(groups().front(), "item10001 剩余10次");
}

TEST_F(EventJourney, ARefusalKeepsTheChoiceAndTheShopSellsMore) {
    enterWith(10);
    openGroup("10001");
    tap(card(0).add);
    // Only the server's count drops; the popup still believes in 10 gold bars and sends the
    // request. That way the refusal comes from the server, not from the client's own check.
    player->server().setCount(player->id(), goldBar, 0);
    tap(screen().BuyBtn);
    confirm("金条不足");
    EXPECT_TRUE(player->shown(screen().PopChoose));
    EXPECT_THAT(cards(), ElementsAre("-1/10"));

    player->tapAt({10, 10});
    tap(screen().JumpBtn);
    EXPECT_FALSE(screen().isShown());
    EXPECT_TRUE(player->shown(uiHub().inApp_Gui->CelebrationPanle));
}

TEST_F(EventJourney, GroupsTheRowsAndDatesThemByTheDevice) {
    const TimeZone device(TimeZone::china);
    enterWith(100);
    // Each row allows 5 exchanges, and the last field holds those already made: row(40011, 2, 2)
    // has used 3 and has 2 left.
    const auto row = [](int prop, int level, int remaining) {
        return pb::ActivityRewardInfo{prop, 5, level, goldBar, 10, 1, 5 - remaining};
    };
    screen().ReflashInfo(pb::ActivityInfo{1,
                                          1'700'000'000'000,
                                          1'702'592'000'000,
                                          {row(40011, 2, 2), row(10001, 2, 1), row(40012, 2, 0), row(40013, 2, 5)}});
    // The start is 22:13 UTC on 14 November, which is already the 15th in China. The end lies
    // exactly 30 days later and shifts in the same way.
    EXPECT_EQ(screen().DataTime->text, "2023年11月15日-2023年12月15日");
    // The level 2 rows add up to 2 + 0 + 5 = 7, while prop 10001 stands apart in spite of its
    // level 2. The row with nothing left gets no card, so the group opens with two.
    EXPECT_THAT(groups(), ElementsAre("item2 剩余7次", "item10001 剩余1次"));
    openGroup("2");
    EXPECT_THAT(cards(), ElementsAre("0/2+", "0/5+"));

    screen().ReflashInfo(std::nullopt);
    EXPECT_THAT(groups(), ElementsAre());
    quit();
}

TEST_F(EventJourney, TheParameterServiceSwitchesTheEvent) {
    // The whole string is compared, so the order of the keys counts, and unset fields must be
    // written as empty strings, not left out.
    EXPECT_EQ((GetBatchGameDefinedReq{.appId = 1, .key = "celebration"}.toJson()),
              R"({"appId":1,"channelId":"","key":"celebration","serverId":"","version":"","iMsi":"","clientIp":""})");

    prepare().setEventOn(false);
    player->logIn();
    EXPECT_FALSE(eventIsOffered());
    EXPECT_FALSE(uiHub().inApp_Gui->CelebrationToogle->object().activeSelf());

    // The other key comes first with the opposite value, so the game has to look up celebration by
    // name.
    prepare().serveFile(GetBatchGameDefinedReq::path, R"({"other":false,"celebration":true})");
    player->logIn();
    EXPECT_TRUE(eventIsOffered());
}

TEST_F(EventJourney, ASilentParameterServiceDelaysNothingAndMeansOff) {
    // Connections to it succeed, but nobody ever reads them.
    const int silent = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port is left at zero, which makes the system pick a free one; getsockname reads it back
    // for the launch settings.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(silent, 4), 0);
    ASSERT_EQ(getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);

    StandInServer server;
    const std::string echo = "http://127.0.0.1:" + std::to_string(server.httpPort()) + StandInServer::addressEchoPath;
    player = &launch(
        {.link = {
             .host = "127.0.0.1", .port = server.port(), .httpPort = ntohs(address.sin_port), .addressEcho = echo}});
    player->beforeFrame = {};
    // The login screen has to appear while the request is still open. Only then is the request
    // waited out, and the step lets the game act on its failure.
    player->untilLoginScreen();
    HttpCall::waitForAll();
    player->step();
    EXPECT_FALSE(eventIsOffered());
    quit();
    // The socket stays open until the game has quit, so that the connection is not cut from this
    // side during the test.
    close(silent);
}

}  // namespace
}  // namespace vexa
