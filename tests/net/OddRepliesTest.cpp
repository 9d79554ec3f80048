// Every handler of the real game is fed well-formed messages with absent, empty and extreme fields, whatever is on
// view.
#include <algorithm>

#include "engine/core/Log.h"
#include "net/NetManager.h"
#include "net/protocol/Codec.h"
#include "net/protocol/Envelopes.h"
#include "support/OddMessages.h"
#include "support/game/Campaign.h"
#include "support/game/GameTest.h"
#include "support/game/monkey/Monkey.h"

namespace vexa {
namespace {

void setUpMatch(Player& player) {
    player.tap("playMultiplayer_Btn");
    player.settle();
    // The waits for the computer, for the set-up and for the relays.
    for (const int seconds : {10, 2, 1}) player.advanceServerClock(seconds * 1000);
    player.tapGround(-8, 0);
}

class OddReplies : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    OddReplies() { log::open("", false); }

    /// In a fresh game for each style, since one odd message may end what `prepare` began.
    void feedEveryHandler(const std::function<void(Player&)>& prepare) {
        using enum Oddness;
        for (const Oddness style : {Absent, Empty, Least, Most, Mixed}) {
            Player& player = launch();
            player.server().winLevels(player.id(), 10);
            player.logIn();
            prepare(player);
            std::vector<pb::NotifyProtocol> envelopes = oddNotifications(random_, style, player.id());
            for (int i = int(envelopes.size()); i > 1; --i) std::swap(envelopes[i - 1], envelopes[random_.range(0, i)]);
            // A login makes the game somebody else's, and so spoils the test of the rest.
            std::ranges::stable_partition(envelopes, [](const auto& envelope) { return !envelope.loginResp; });
            for (const pb::NotifyProtocol& envelope : envelopes) feed(player, envelope);
            lookAtWhatWasStored(player);
        }
    }

    static void feed(Player& player, const pb::NotifyProtocol& envelope) {
        guarded([&] { uiHub().netManager->Unpacket(pb::encode(envelope)); });
        player.step(3);
        for (const std::string& fault : engine().faults())
            ADD_FAILURE() << fault << fmt::format(", after {:.600}", pb::toJson(envelope));
        engine().clearFaults();
    }

    void lookAtWhatWasStored(Player& player) {
        Monkey monkey(random_.next());
        for (int i = 0; i < 40 && !engine().quitting(); ++i) monkey.act(player);
        EXPECT_TRUE(engine().faults().empty()) << monkey.trail();
    }

    /// Another order for each test, and for each --gtest_random_seed.
    Random random_{std::hash<std::string>()(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   GTEST_FLAG_GET(random_seed)};
};

TEST_F(OddReplies, InTheLobby) {
    feedEveryHandler([](Player&) {});
}

TEST_F(OddReplies, WhileAMatchIsSetUp) {
    feedEveryHandler(setUpMatch);
}

TEST_F(OddReplies, WhileAMatchIsFought) {
    feedEveryHandler([](Player& player) {
        setUpMatch(player);
        player.startBattle();
    });
}

TEST_F(OddReplies, OnTheResultOfAMatch) {
    feedEveryHandler([](Player& player) {
        setUpMatch(player);
        fight(player);
    });
}

TEST_P(OddReplies, WithTheScreenOpen) {
    feedEveryHandler([](Player& player) {
        player.tap(GetParam());
        player.settle();
    });
}

INSTANTIATE_TEST_SUITE_P(Behind, OddReplies,
                         testing::Values("playLevels_Btn", "playCustom_Btn", "playMultiplayer_Btn",
                                         "upgradeStatsValues_Btn", "inApp_Btn", "Union_Btn", "Task_Btn", "Medal_Btn",
                                         "leaderboard_Btn", "Celebration_Btn", "Email_Btn", "Chat_Btn",
                                         "PlayerInfo_Btn", "BattleScore_Btn"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace vexa
