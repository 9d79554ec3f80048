// Two real games, each in a process of its own, play each other on one server. Both run the same script, and compare
// what they see wherever it says so.
#include <fmt/core.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "battle/unit/BotInfo.h"
#include "battle/unit/BotMovement.h"
#include "data/store/LocalStore_Account.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/ui/controls/Button.h"
#include "journeys/OnlineTest.h"
#include "net/link/Link.h"
#include "support/SlowLink.h"
#include "ui/lobby/Main_Gui.h"
#include "ui/login/Login_Gui.h"

namespace vexa {
namespace {

class TwoDevices : public OnlineTest {
protected:
    /// Runs the script in this process, which has the server, and in a fork of it.
    void onBoth(const Action& script) {
        int ends[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends), 0);
        std::fflush(nullptr);
        const pid_t guest = fork();
        ASSERT_GE(guest, 0);
        isHost = guest != 0;
        line_ = ends[isHost];
        close(ends[!isHost]);
        try {
            join();
            script();
            meet();
        } catch (const std::exception& error) {
            ADD_FAILURE() << (isHost ? "The host: " : "The guest: ") << error.what();
        }
        quit();
        close(line_);
        std::fflush(nullptr);
        if (!isHost) _exit(HasFailure());
        int status = -1;
        waitpid(guest, &status, 0);
        EXPECT_EQ(status, 0) << "the guest's game failed";
    }

    /// Waits for the other device to get here too, and gives what it said.
    std::string meet(const std::string& said = "here") {
        std::string heard(1 << 16, '\0');
        send(line_, said.data(), said.size(), MSG_NOSIGNAL);
        const ssize_t size = recv(line_, heard.data(), heard.size(), 0);
        if (size <= 0) throw Error("the other device has gone");
        heard.resize(std::size_t(size));
        return heard;
    }
    /// Until each game has heard all that the other has done.
    void exchange() {
        player->settle();
        meet();
        catchUp(*player);
        meet();
    }

    /// Whoever asks first is blue.
    void match(const Driver::Target& button, bool asBlue) {
        for (const bool blue : {true, false}) {
            if (blue == asBlue) player->tap(button);
            exchange();
        }
        if (isHost) server_->advance(2 * second);
        exchange();
        if (isHost) server_->advance(second);
        ASSERT_TRUE(setUp().isShown() && levels().isPlayer == asBlue);
    }

    /// Exact to the last bit.
    static std::string describe(const std::vector<BotInfo*>& blue, const std::vector<BotInfo*>& red, bool health) {
        std::string text = fmt::format("on {}:\n", int(levels().lastDesign));
        for (const auto* side : {&blue, &red}) {
            for (const BotInfo* unit : *side) {
                const Vec3 at = unit->unitObject->position();
                text += fmt::format("{} {} at {} {} with {}\n", unit->armyInspector->id, unit->statsLvL, at.x, at.z,
                                    health ? unit->botMovement->m_health : 0);
            }
        }
        return text;
    }
    void expectSameField() {
        exchange();
        const std::string field = describe(levels().PlayerBotValues, levels().EnemyBotValues, false);
        EXPECT_EQ(field, meet(field));
    }

    void declareReady(bool first) {
        for (const bool turn : {true, false}) {
            if (turn == first) player->tap(setUp().startGame_Btn);
            exchange();
        }
    }

    struct Agreement {
        bool winner, lastFrame;
    };
    Agreement fightAndCompare() {
        player->until([] { return result().isShown(); }, 200, "the result");
        const std::string end =
            fmt::format("after {} s {}", gameClock().now(), describe(battle().player_bots, battle().enemy_bots, true));
        const BattleResult seen = result().pvpResult;
        const std::string winner = seen == BattleResult::Draw                         ? "nobody"
                                   : (seen == BattleResult::Win) == levels().isPlayer ? "blue"
                                                                                      : "red";
        const std::string othersEnd = meet(end);
        EXPECT_EQ(end, othersEnd);
        untilSettled(*player);
        EXPECT_EQ(state(), GameState::gameover);
        return {winner == meet(winner), end == othersEnd};
    }

    /// The host's server ends the set-up's time.
    void endSetUpTime() { server_->advance(64 * second); }

    bool isHost = false;
    Player* player = nullptr;
    /// Each way, between each game and the server.
    std::chrono::milliseconds lag{0};

private:
    void join() {
        if (isHost) {
            server_.emplace(ServerSettings{.seed = 5});
            server_->setTime(Player::startTime);
            for (const std::string account : {"host", "guest"}) {
                const std::int64_t id = server_->player(account, account);
                server_->setScore(id, 500);
                // Every skill comes into play, and the two players' levels differ kind by kind.
                for (int kind = int(Army::Man); kind < int(Army::Man) + kinds; ++kind) {
                    server_->setCardLevel(id, kind, 9 + int(kind + id) % 2);
                }
            }
        }
        Settings settings;
        settings.size = isHost ? Vec2(1280, 720) : Vec2(1024, 768);
        settings.link.host = "127.0.0.1";
        settings.link.port = share(isHost ? server_->port() : 0);
        if (lag.count() > 0) settings.link.port = slowLink_.emplace(settings.link.port, lag).port();
        settings.link.httpPort = share(isHost ? server_->httpPort() : 0);
        player = &launch(settings);
        GameOver_Gui::isFirstMultiFail = true;  // The first defeat's offer would cover the result.
        player->enterAccount(isHost ? "host" : "guest");
        player->until([] { return !uiHub().login_Gui->isShown(); }, 10, "the lobby");
        player->settle();
    }
    int share(int hostsNumber) { return hostsNumber + std::stoi(meet(std::to_string(hostsNumber))); }

    static constexpr int kinds = 37;
    std::optional<StandInServer> server_;
    std::optional<SlowLink> slowLink_;
    int line_ = -1;
};

TEST_F(TwoDevices, MirrorTheirSetUpFightSettleAndPlayAgain) {
    onBoth([this] {
        for (const bool rematch : {false, true}) {
            const bool blue = isHost != rematch;
            const float x = blue ? -8 : 8;
            const int score = LocalStore_Account::LoadRanking();
            match(rematch ? result().restart_Btn : uiHub().main_Gui->playMultiplayer_Btn, blue);

            player->chooseUnit(Army::SpearMan);
            for (const float z : {0, 3}) player->tapGround(x, z);
            expectSameField();
            if (isHost) player->tap(setUp().resetArmy_Btn);
            expectSameField();
            EXPECT_EQ(levels().CountActiveArmyPlayer() + levels().CountActiveArmyEnemy(), 2);
            for (const float z : {-3, -6, -9, -6}) player->tapGround(x, z);
            player->chooseUnit(Army::Archer);
            player->tapGround(2 * x, 0);
            expectSameField();
            EXPECT_EQ(levels().CountActiveArmyPlayer() + levels().CountActiveArmyEnemy(), 8);

            declareReady(isHost);
            EXPECT_TRUE(fightAndCompare().winner);
            EXPECT_EQ(LocalStore_Account::LoadRanking() - score, isHost ? -15 : 30);
        }
    });
}

// The armies are of the same kinds, so that little decides. Everything else differs between the devices: which pooled
// units they use, what stood there before, how long they take, and when the start reaches them.
TEST_F(TwoDevices, SeeTheSameEndInTwentyCloseMatches) {
    static constexpr int matches = 20, shortBattleSeconds = 16;
    onBoth([this] {
        Random own(isHost ? 1 : 2);
        int sameWinner = 0, sameEnd = 0;
        for (int round = 0; round < matches; ++round) {
            SCOPED_TRACE(round);
            const bool blue = isHost == (round % 3 == 0);
            match(round > 0 ? result().restart_Btn : uiHub().main_Gui->playMultiplayer_Btn, blue);

            // Four kinds in small groups, a different four each round, until the gold is spent.
            const auto drawUp = [&] {
                for (int place = 0; place < 30; ++place) {
                    const ArmyInspector& kind = levels().Armys[(round * 2 + place / 3 % 4 * 9) % levels().Armys.size()];
                    const float depth = float(8 + place / 12 * 9 + place / 6 % 2 * 4) + own.range(0.f, 1.f);
                    levels().SetValuesArmyInspector(kind);
                    levels().placeArmyAt(blue ? -depth : depth, float(place % 6) * 2.6f - 7 + own.range(0.f, 0.5f));
                    player->step(own.range(0, 4));
                }
            };
            drawUp();
            exchange();
            if (own.value() < 0.5f) {
                player->tap(setUp().resetArmy_Btn);
                drawUp();
            }
            const BotInfo& unit = *(blue ? levels().PlayerBotValues : levels().EnemyBotValues).at(1);
            const Vec3 taken = unit.unitObject->position();
            player->tapGround(taken.x, taken.z);
            levels().SetValuesArmyInspector(*unit.armyInspector);
            levels().placeArmyAt(taken.x, taken.z);
            expectSameField();

            declareReady(isHost == (round % 2 == 0));
            if (round % 4 == 3) {
                player->step(own.range(0, 300));
                receive(pb::GameStartBDC{shortBattleSeconds});
            }
            const Agreement agreed = fightAndCompare();
            sameWinner += agreed.winner;
            sameEnd += agreed.lastFrame;
        }
        EXPECT_EQ(sameWinner, matches);
        EXPECT_EQ(sameEnd, matches);
    });
}

// Both players tap, placing and removing, until the start reaches them, over a link that takes 150 ms each way. The
// host's server starts the battle while a tap of the host's is on its way, and any of the guest's may cross it too.
TEST_F(TwoDevices, AgreeOnEveryTapUpToTheStartOverASlowLink) {
    lag = std::chrono::milliseconds(150);
    onBoth([this] {
        Random own(isHost ? 3 : 4);
        const auto sent = [] { return uiHub().netManager->link()->traffic().sent; };
        for (const bool rematch : {false, true}) {
            SCOPED_TRACE(rematch);
            const bool blue = isHost != rematch;
            const float x = blue ? -8 : 8;
            match(rematch ? result().restart_Btn : uiHub().main_Gui->playMultiplayer_Btn, blue);
            player->chooseUnit(Army::SpearMan);
            player->until([] { return !setUp().preventTapPanel->activeSelf(); }, 10, "the set-up camera");
            meet();

            // Each spot takes a unit and gives it back in turn, and now and then the army is cleared.
            const int lastTap = own.range(4, 12);
            for (int tap = 0; state() == GameState::ready; ++tap) {
                const std::size_t before = sent();
                if (tap % 9 == 8) {
                    player->tap(setUp().resetArmy_Btn);
                } else {
                    player->tapAt(Vec2(Camera::main()->worldToScreenPoint({x, 0, float(tap % 4) * 3 - 4})));
                }
                for (int frame = 0; frame < 20 && state() == GameState::ready && sent() == before; ++frame) {
                    player->step();
                }
                if (isHost && tap == lastTap) endSetUpTime();
            }
            const std::string field = describe(levels().PlayerBotValues, levels().EnemyBotValues, false);
            EXPECT_EQ(field, meet(field));
            EXPECT_TRUE(fightAndCompare().winner);
        }
    });
}

}  // namespace
}  // namespace vexa
