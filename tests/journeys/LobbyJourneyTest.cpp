// The lobby's main screen and its chests.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/records/PropIds.h"
#include "data/store/LocalStore_Saves.h"
#include "engine/model/ModelRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "lobby/chests/BoxManager.h"
#include "lobby/chests/BoxOpen_Gui.h"
#include "support/Spans.h"
#include "support/game/GameTest.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/lobby/Main_Gui.h"
#include "ui/widgets/DIYnumber.h"

namespace vexa {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::MatchesRegex;

// Balances are looked up by plain number, both on the server and in chest contents, hence the
// casts.
constexpr int coin = int(Currency::Coin), diamond = int(Currency::Diamond);

// logInWith must come first: slot, panel, look, act and expectServerBalances go through player_,
// which is null until then. A test that launches a player itself can still use lobby() and
// opening().
class LobbyJourney : public GameTest {
protected:
    // The chests are put on the server before the login, so the lobby receives them with it. They
    // take the slots in the order given.
    Player& logInWith(std::initializer_list<Treasure> chests, std::string channel = "test") {
        player_ = &launchOn(std::move(channel));
        for (const Treasure chest : chests) player_->server().addChest(player_->id(), int(chest));
        player_->logIn();
        return *player_;
    }

    static Main_Gui& lobby() { return *uiHub().main_Gui; }
    static BoxOpen_Gui& opening() { return *uiHub().boxopen_Gui; }
    // Locations count from 1 as on the server, while boxs counts from 0, so location 1 reads
    // boxs[0].
    std::vector<std::string> slot(int location) const { return player_->texts(lobby().boxs[location - 1]); }
    std::vector<std::string> panel() const { return player_->texts(lobby().BoxLook); }

    void look(int location) {
        player_->tap(lobby().boxs[location - 1]);
        // Gives the panel time to open, so that its texts can be read and its button tapped.
        player_->run(0.25f);
    }
    /// Opens the slot's panel and taps its button.
    void act(int location) {
        look(location);
        player_->tap(lobby().LookButton);
        player_->settle();
    }
    // What a chest holds is up to the server, so the header is compared with the server's own
    // counts and not with fixed amounts.
    void expectServerBalances() const {
        EXPECT_EQ(lobby().Text_Coin->text, std::to_string(player_->server().count(player_->id(), coin)));
        EXPECT_EQ(lobby().Text_Diamond->text, std::to_string(player_->server().count(player_->id(), diamond)));
    }
    /// For queues that the stand-in would never send.
    static void receiveQueue(std::vector<pb::PlayerTreasureInfo> queue) {
        uiHub().boxManager->setBoxInfoList(std::move(queue));
        lobby().RefeshBox();
    }

private:
    Player* player_ = nullptr;
};

TEST_F(LobbyJourney, TheHeaderShowsThePlayerAndTheirBalances) {
    Player& player = launch();
    player.server().setScore(player.id(), 1205);
    player.server().setCount(player.id(), coin, 28450);
    player.server().setCount(player.id(), diamond, 77);
    player.logIn();
    EXPECT_THAT(player.texts(lobby()), IsSupersetOf({"常胜将军", "28450", "77"}));
    // The days left depend on the date, so any number from 1 to 99 without a leading zero will do.
    EXPECT_THAT(lobby().SeasonTime->text, MatchesRegex("赛季剩余时间:[1-9][0-9]?天"));
    EXPECT_TRUE(lobby().Head_Image->sprite);
    EXPECT_EQ(lobby().rank_txt->num, "1205");

    // The colour tag is never closed, and the line is shown as typed instead of being taken as
    // markup.
    lobby().RefreshChat(2, "甲:<color=#ff0000>你好");
    EXPECT_TRUE(player.sees("甲:<color=#ff0000>你好"));
    lobby().setRedPoint("union", true);
    EXPECT_TRUE(player.shown(lobby().unionRed));
    // Opening the union screen is what clears the red point.
    player.tap(lobby().Union_Btn);
    EXPECT_FALSE(lobby().unionRed->activeSelf());
}

TEST_F(LobbyJourney, EachButtonLeadsToItsScreenAndTheBackKeyReturns) {
    using Front = WhichGuiIsOpen;
    Player& player = logInWith({});
    // The point lies inside the button's rectangle but on a transparent part of its picture, so
    // the tap must not count. CanQuit is the value that stands for the lobby itself.
    player.tapAt(lobby().playLevels_Btn->object().require<Rect>().onScreen().min + Vec2(2));
    EXPECT_EQ(uiHub().whichGuiIsOpen, Front::CanQuit) << "the picture's corner is transparent";

    const std::tuple<const char*, const char*, Front> doors[] = {
        {"playLevels_Btn", "Level_Gui", Front::Level_Gui},
        {"upgradeStatsValues_Btn", "UpgradeStatsValues_Gui", Front::UpgradeStatsValues_Gui},
        {"inApp_Btn", "InApp_Gui", Front::InApp_Gui},
        {"Wallet/Coin_Btn", "InApp_Gui", Front::InApp_Gui},
        {"Wallet/Diamond_Btn", "InApp_Gui", Front::InApp_Gui},
        {"Medal_Btn", "Medal_Gui", Front::Medal_Gui},
        {"Union_Btn", "Union_Gui", Front::Unoin_Gui},
        {"settings_Btn", "Settings_Gui", Front::Settings_Gui},
        {"ConversionCode_Btn", "ConversionCode_Gui", Front::ConversionCode_Gui},
        {"PlayerInfo_Btn", "PlayerInfo_Gui", Front::PlayerInfo_Gui},
    };
    // Each round ends with Escape, because the next button can only be tapped from the lobby.
    for (const auto& [button, screen, front] : doors) {
        SCOPED_TRACE(button);
        player.tap(button);
        player.settle();
        EXPECT_TRUE(player.shown(screen));
        EXPECT_EQ(uiHub().whichGuiIsOpen, front);
        player.press(Key::Escape);
        player.settle();
        EXPECT_FALSE(player.shown(screen));
    }

    // This player has no chests, so the first slot is empty and a tap on it asks whether to play
    // online to win one.
    player.tap(lobby().boxs[0]);
    EXPECT_TRUE(player.sees("是否前往联机去获取宝箱"));
}

TEST_F(LobbyJourney, AChestUnlocksWithTimeWhileTheOthersWait) {
    Player& player = logInWith({Treasure::Mid, Treasure::Large});
    EXPECT_THAT(slot(1), ElementsAre("点击解锁"));
    look(1);
    EXPECT_THAT(panel(), IsSupersetOf({"中型战利品箱", "开始解锁", "30分钟"}));
    player.tap(lobby().LookButton);
    player.settle();
    EXPECT_FALSE(player.shown(opening()));
    EXPECT_THAT(slot(2), ElementsAre("等待解锁"));

    act(2);
    player.confirm();  // The server refuses a second one.
    EXPECT_THAT(slot(2), ElementsAre("等待解锁"));

    // A medium chest takes 30 minutes, so three seconds are left and the slot counts them down.
    player.advanceServerClock(30 * minute - 3 * second);
    EXPECT_THAT(slot(1), ElementsAre("立即开启", "0分3秒"));
    look(1);
    player.run(1);
    EXPECT_THAT(panel(), IsSupersetOf({"解锁倒计时", "0分2秒"}));
    // Moves the server past the end first, so that it agrees when the chest is opened. At least
    // 1.25 seconds have gone since the slot showed three, so the two seconds run next carry the
    // countdown past zero.
    player.server().advance(3 * second);
    player.run(2);
    EXPECT_THAT(slot(1), ElementsAre("打开宝箱"));
    EXPECT_THAT(panel(), IsSupersetOf({"解锁完成", "0"}));

    // Both balances are noted before opening. The card must show exactly the coins that the server
    // added, and the diamonds must not change, since a finished chest is free.
    const int coins = player.server().count(player.id(), coin), diamonds = player.server().count(player.id(), diamond);
    player.tap(lobby().LookButton);
    player.settle();
    player.run(1.3f);
    EXPECT_TRUE(player.sees("中型战利品箱"));
    EXPECT_TRUE(player.sees(fmt::format("金币X{}", player.server().count(player.id(), coin) - coins)));
    player.tap(opening());
    EXPECT_THAT(slot(1), ElementsAre("宝箱空位"));
    // Once the first chest is opened, the second no longer waits and can be unlocked.
    EXPECT_THAT(slot(2), ElementsAre("点击解锁"));
    EXPECT_EQ(player.server().count(player.id(), diamond), diamonds);
    expectServerBalances();
}

TEST_F(LobbyJourney, DiamondsOpenAChestAtThePriceShownAndEndItsCountdown) {
    Player& player = logInWith({Treasure::Large});
    const int diamonds = player.server().count(player.id(), diamond);
    act(1);
    // A large chest takes three hours, so 70 minutes are left and opening it still costs diamonds.
    player.advanceServerClock(110 * minute);
    act(1);
    const int price = uiHub().boxManager->GetOpenBoxDiamond(uiHub().boxManager->getBoxInfoList().at(0));
    EXPECT_GT(price, 0);
    EXPECT_TRUE(player.sees(fmt::format("花费{}钻石打开宝箱", price)));
    player.confirm();
    player.tap(opening());
    EXPECT_EQ(player.server().count(player.id(), diamond), diamonds - price);
    expectServerBalances();

    // Two hours go well past the 70 minutes that were left. The countdown of the chest already
    // opened must not bring it back or light up the empty slot.
    player.advanceServerClock(2 * hour);
    EXPECT_THAT(slot(1), ElementsAre("宝箱空位"));
    EXPECT_FALSE(player.shown(lobby().boxs[0]->at("GoldLight")));
}

TEST_F(LobbyJourney, OnHuaweiAVideoOpensASmallChestAndHalvesAnotherWait) {
    Player& player = logInWith({Treasure::Small, Treasure::Lucky}, "huawei");
    // Starts with a chest that is already unlocking, since only then does its button lead to the
    // offer of a video.
    const auto watchVideo = [&](int location) {
        act(location);
        EXPECT_TRUE(player.sees("观看视频可以减半等待时间"));
        player.confirm();
        player.run(4);
        player.advanceServerClock(0);
    };
    act(1);
    // The first act starts the countdown and the second brings up the video offer. Refusing the
    // video leads to the diamond price, and refusing that too leaves the chest as it was.
    act(1);
    player.tap(uiHub().message_Gui->no_Btn);
    EXPECT_TRUE(player.sees("钻石打开宝箱"));
    player.tap(uiHub().message_Gui->no_Btn);

    watchVideo(1);
    // The offer speaks of halving the wait, but a small chest is ready at once.
    EXPECT_THAT(slot(1), ElementsAre("打开宝箱"));
    act(1);
    player.tap(opening());
    expectServerBalances();

    act(2);
    watchVideo(2);
    // Two hours remain after the video, half of a wait of four.
    EXPECT_THAT(slot(2), Contains("2小时0分"));
}

TEST_F(LobbyJourney, ACountdownStartsFromThePresentAndLeavesAnotherChestsPanelAlone) {
    Player& player = logInWith({Treasure::Small, Treasure::Large});
    // Lets the game run for 30 seconds before the unlocking starts. A countdown reckoned from the
    // login would be half a minute short, while one from the present shows 5 minutes less the 2
    // seconds run.
    player.run(30);
    player.advanceServerClock(0);
    act(1);
    player.run(2);
    EXPECT_THAT(slot(1), Contains("4分58秒"));

    look(2);
    // Kept as a copy, so that the open panel of the second chest can be compared word for word
    // after the first one finishes.
    const std::vector<std::string> waiting = panel();
    EXPECT_THAT(waiting, IsSupersetOf({"另一宝箱正在解锁", "3小时"}));
    player.advanceServerClock(5 * minute);
    EXPECT_THAT(slot(1), ElementsAre("打开宝箱"));
    EXPECT_EQ(panel(), waiting);
}

TEST_F(LobbyJourney, OddQueuesAndTablesAreShownAsFarAsTheyGo) {
    Player& player = logInWith({});
    const std::vector<PropShowInfo> all{{coin, 9}, {50001, 4}, {50002, 2}, {50004, 1, 15}};
    // The end lies 25 hours, 3 minutes and 30 seconds ahead, and the slot shows 1 hour and 3
    // minutes: whole days and seconds do not appear.
    const std::int64_t end = LocalStore_Saves::LoadNowTime() + 25 * hour + 3 * minute + 30 * second;
    // Holds locations 0 and 5 next to the usable 1 and 4, and a chest id 39999. The slot and panel
    // of that chest must still work.
    receiveQueue({{0, 30001, 1}, {5, 30001, 2, end}, {1, 39999, 2, end}, {4, 30001, 1}});
    EXPECT_THAT(slot(1), Contains("1小时3分"));
    look(1);
    EXPECT_THAT(panel(), Contains("0"));
    player.tap(lobby().BoxLook);

    // A hidden grid counts as empty. In a visible one, one child is not an item and is left out of
    // the count.
    const auto shownIn = [&](GameObject& grid) { return player.shown(grid) ? grid.childCount() - 1 : 0; };
    // Three or four contents put one in Grid1 and the rest in Grid3, two go to Grid2 together, and
    // a single one uses none of these grids.
    const std::pair<int, std::array<int, 3>> layouts[] = {{4, {1, 0, 3}}, {3, {1, 0, 2}}, {2, {0, 2, 0}}, {1, {}}};
    for (const auto& [contents, items] : layouts) {
        // Each round adds another entry for the same id, and the latest is the one that counts.
        // Its 90 minutes are shown as 1.5 hours, and only the round with all four contents
        // includes the one marked 15.
        uiHub().boxManager->boxsInfos.push_back({30001, {all.begin(), all.begin() + contents}, 90});
        look(4);
        EXPECT_EQ((std::array{shownIn(*lobby().Grid1), shownIn(*lobby().Grid2), shownIn(*lobby().Grid3)}), items);
        EXPECT_THAT(panel(), Contains("1.5小时"));
        EXPECT_EQ(player.sees("史诗  15"), contents == 4);
        EXPECT_NEAR(lobby().BoxLook->at("bg/BgImg/Tail").position().x, lobby().boxs[3]->position().x, 1);
        player.tap(lobby().BoxLook);
    }
}

TEST_F(LobbyJourney, ThePriceOfOpeningFallsByTenths) {
    logInWith({});
    BoxManager& chests = *uiHub().boxManager;
    // An entry gives the id, contents, minutes and full price. Id 1 appears twice, and the prices
    // below follow the second entry.
    chests.boxsInfos = {{1, {}, 5, 999}, {1, {}, 180, 60}, {2, {}, 60, 25}, {3, {}, 0, 25}};
    // The share of time left is rounded up to a tenth: 70 of 180 minutes is 0.39, so 0.4 of 60
    // gives 24, and a single millisecond still costs 6. Nine hours are capped at the full 60. Half
    // of 25 is rounded up to 13. No time left, a chest without a wait and the unlisted id 4 cost
    // nothing.
    const std::tuple<int, std::int64_t, int> prices[] = {
        {1, 70 * minute, 24}, {1, 1, 6}, {1, 9 * hour, 60}, {1, 0, 0}, {1, -hour, 0},
        {2, 30 * minute, 13}, {3, 0, 0}, {4, hour, 0}};
    for (const auto& [kind, left, price] : prices) {
        EXPECT_EQ(chests.GetOpenBoxDiamond({1, kind, 2, LocalStore_Saves::LoadNowTime() + left}), price) << left;
    }
    const std::int64_t now = LocalStore_Saves::LoadNowTime();
    // Progress is the share still to wait: one hour of four gives 0.25. Past the end it stays at 0
    // and does not go negative.
    EXPECT_EQ(BoxManager::BoxProgress({.expectedTime = now + hour, .startTime = now - 3 * hour}), 0.25f);
    EXPECT_EQ(BoxManager::BoxProgress({.expectedTime = now - hour, .startTime = now - 3 * hour}), 0);
}

TEST_F(LobbyJourney, AListOfChestsIsShownOneATapAndConsumed) {
    Player& player = logInWith({});
    // A chest without contents opens no screen, and it does not turn up among the later ones
    // either.
    std::vector<BoxInfo> list{{int(Treasure::King), {}}};
    opening().Openboxs(list);
    EXPECT_FALSE(player.shown(opening()));

    // The id doubles as the number of coins, so the text on the card tells which chest is on show.
    for (int id = int(Treasure::Small); id <= int(Treasure::King); ++id) list.push_back({id, {{coin, id}}});
    opening().Openboxs(list);
    // The caller's list is emptied at once, before the first chest has been tapped away.
    EXPECT_TRUE(list.empty());
    for (int id = int(Treasure::Small); id <= int(Treasure::King); ++id) {
        player.step();
        EXPECT_EQ(opening().GiftGroup->object().localScale().x, 0) << "each chest's cards wait for its lid";
        player.run(1.3f);
        EXPECT_THAT(player.texts(opening().GiftGroup), ElementsAre(fmt::format("金币X{}", id)));
        // A single child shows that the model of the previous chest is gone before the next one
        // appears.
        ASSERT_EQ(opening().Box->childCount(), 1);
        EXPECT_TRUE(opening().Box->at<ModelRenderer>(std::to_string(id)).model);
        player.tap(opening());
    }
    EXPECT_FALSE(player.shown(opening()));
    EXPECT_FALSE(opening().BoxOpenGos->active());
}

}  // namespace
}  // namespace vexa
