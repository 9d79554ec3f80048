/*
 * Sets up a server, a rival and the settings from one seed, then plays actions in a loop: launch
 * the game if there is none or it is quitting, perhaps disturb it from outside, let the monkey
 * act, look for faults. At intervals checkWayOut demands a way back to the lobby and may head for
 * a battle from there. beforeFrame, hooked into the game's frames, drives the server's clock and
 * the link, so the server's time moves with the frames. A failure ends the round as an Error that
 * carries the monkey's trail.
 */
#include "support/game/monkey/MonkeyRound.h"

#include <fmt/format.h>

#include "data/records/PropIds.h"
#include "engine/ui/controls/Button.h"
#include "net/NetManager.h"
#include "net/link/HttpHelper.h"
#include "setup/screens/SetUpArmy_Gui.h"
#include "support/OddMessages.h"
#include "support/Picks.h"
#include "support/Spans.h"
#include "support/game/Campaign.h"
#include "support/game/monkey/Rival.h"

namespace vexa {
namespace {

constexpr const char* channels[] = {"test",     "test", "yyb", "hykb", "taptap",
                                    "bilibili", "oppo", "uc",  "vivo", "qihu360"};
constexpr Vec2 sizes[] = {{1280, 720}, {1024, 768}, {2560, 1080}};
constexpr int actionsBetweenChecks = 125;

void sendKeepAlive() {
    if (Ui_Manager::instance && uiHub().netManager->link()) uiHub().netManager->keepAliveReq();
}

}  // namespace

// The complement of the seed gives the round and the server draws unlike the monkey's, while one
// number still fixes them.
MonkeyRound::MonkeyRound(std::uint64_t seed) : monkey(seed), random_(~seed), server_({.seed = ~seed}) {
    server_.setTime(Player::startTime);
    server_.setEventOn(random_.value() < 0.8f);
    rival_ = std::make_unique<Rival>(server_.port(), random_.next());
    rulesRandom().seed(seed);
    looksRandom().seed(seed);

    settings_.size = pick(random_, sizes);
    settings_.dataDir = random_.value() < 0.25f ? folder_.path() : "";
    settings_.editor = random_.value() < 0.05f;
    settings_.store = random_.value() < 0.5f ? App_Stores::Steam : App_Stores::Google;
    settings_.host.channel = settings_.editor ? "test" : pick(random_, channels);
    settings_.host.ownExitDialog = random_.value() < 0.3f;
    settings_.link.host = "127.0.0.1";
    settings_.link.httpPort = server_.httpPort();
    if (random_.value() < 0.8f) preparePlayer();
}

// Defaulted here, where Rival is a complete type, because the unique_ptr has to delete it and the
// header only declares it.
MonkeyRound::~MonkeyRound() = default;

void MonkeyRound::preparePlayer() {
    playerId_ = server_.player(Player::usualAccount, "猴子");
    rich_ = random_.value() < 0.65f;
    for (const Currency currency : {Currency::Coin, Currency::Diamond, Currency::GoldBar})
        server_.setCount(playerId_, int(currency), random_.range(0, rich_ ? 1'000'000 : 30));
    server_.winLevels(playerId_, random_.range(0, rich_ ? 140 : 6), random_.range(2, 4));
    for (int i = random_.range(0, 5); i > 0; --i) server_.addChest(playerId_, int(Treasure::Small) + i);
    if (!rich_) return;

    for (int kind = int(Army::Man); isArmyId(kind); ++kind) {
        server_.setCardLevel(playerId_, kind, random_.range(1, maxCardLevel + 1));
        server_.setCount(playerId_, kind, random_.range(0, 2000));
    }
    server_.setScore(playerId_, random_.range(0, 3000));
    server_.addMedalStars(playerId_, random_.range(0, 250));
    server_.offerMilestone(playerId_);
}

void MonkeyRound::play(int actions) {
    for (actions_ = 1; actions_ <= actions; ++actions_) {
        if (!game_ || engine().quitting()) launch();
        disturb();
        monkey.act(*game_);
        checkFaults();
        // The last action is checked whatever its number: a round of 300 is checked after 125, 250
        // and 300.
        if (actions_ % actionsBetweenChecks == 0 || actions_ == actions) checkWayOut();
    }
}

void MonkeyRound::launch() {
    ++launches;
    // The old game goes before emplace destroys the link it is connected to, and before another
    // game is built in the same process.
    game_.reset();
    settings_.link.port = link_.emplace(server_.port(), random_.next()).port();
    settings_.mode = random_.value() < 0.03f ? StartMode::Tutorial : StartMode::Game;
    game_.emplace(settings_);
    game_->beforeFrame = [this] { beforeFrame(); };
    game_->worthWaitingOn = nullptr;
    // Left to itself the monkey would spend most of its time signing up.
    const bool logsInItself = settings_.host.channel == "yyb" && !settings_.dataDir.empty() && launches > 1;
    if (settings_.mode == StartMode::Game && !logsInItself && random_.value() < 0.85f)
        game_->enterAccount(Player::usualAccount, random_.value() < 0.1f ? "12" : "20");
    link_->rough = true;
    if (!oddReplies) return;
    link_->tamper = [this](pb::NotifyProtocol& envelope) {
        if (random_.value() > 0.3f) return;
        const Oddness style = random_.value() < 0.7f ? Oddness::Mixed : Oddness(random_.range(0, int(Oddness::Mixed)));
        makeOdd(envelope, random_, style, NetManager::UserId);
    };
}

void MonkeyRound::beforeFrame() {
    // 60 frames move the server's clock by one second, so a keep-alive every 1800 frames comes
    // once in 30 seconds of that clock.
    constexpr int framesPerTick = 30, tickMilliseconds = 500, framesPerKeepAlive = 1800;
    if (++frames_ % framesPerTick == 0) {
        server_.advance(tickMilliseconds);
        link_->expectNews();
    }
    // HTTP replies arrive in real time. Waiting for them here ties them to this frame, so that a
    // seed replays alike.
    HttpCall::waitForAll();
    link_->pump();
    // The link paces them in real time, which a round outruns. They are how an idle game notices a lost link.
    if (frames_ % framesPerKeepAlive == 0) sendKeepAlive();
}

// What happens to a player from outside.
void MonkeyRound::disturb() {
    const int luck = random_.range(0, 1000);
    if (luck >= 120) return;
    link_->pump();
    link_->expectNews();
    // With the link already down, a draw of 0 or 1 moves on to the next branch and jumps the clock
    // instead.
    if (luck < 2 && link_->isUp()) {
        ++drops;
        link_->drop();
    } else if (luck < 6) {
        server_.advance(random_.range(1, 30) * hour);
    } else if (luck < 30) {
        sendKeepAlive();
    } else if (luck < 35 && playerId_ != 0) {
        const std::string title = awkwardText(random_);
        server_.sendMail(playerId_, title, awkwardText(random_), {{int(Currency::Coin), 5}, {int(Army::Giant), 1}});
    } else if (luck < 37) {
        engine().screenSize = pick(random_, sizes);
    } else {
        rival_->act();
    }
}

void MonkeyRound::checkWayOut() {
    if (!picture.empty()) game_->screenshot(picture);
    link_->rough = false;
    const bool found = monkey.findLobby(*game_);
    // Faults are looked at before the missing lobby, so that a callback that threw is named as the
    // reason and not the dead end it may have led to.
    checkFaults();
    if (!found && !engine().quitting() && !oddReplies) fail("the lobby cannot be reached");
    // Without a lobby the game is told to quit, and the next action in play launches a fresh one.
    found ? headForBattle() : engine().quit();
    checkFaults();
    link_->rough = true;
}

// Left to itself the monkey seldom has the patience to place an army or to wait for an opponent.
void MonkeyRound::headForBattle() {
    try {
        const int luck = random_.range(0, 4);
        if (luck == 0) {
            game_->tap("playMultiplayer_Btn");
            game_->untilShown(uiHub().setUpArmy_Gui, 20);
        } else if (luck == 1) {
            game_->tap("playCustom_Btn");
        } else if (luck == 2) {
            openLevelSelect(*game_);
            enterLevel(*game_, 1);
        } else {
            return;
        }
        game_->settle();
        for (int i = 0; i < 6; ++i) {
            const Army kind = Army(int(Army::Man) + random_.range(0, armyKindCount));
            game_->chooseUnit(rich_ ? kind : Army::Man);
            // Even passes aim at x from -14 to -4 and odd ones from 4 to 14, three on each side of
            // the middle, so that either half gets its share of tries.
            const float x = random_.range(4.0f, 14.0f) * (i % 2 == 0 ? -1.0f : 1.0f);
            game_->tapGround(x, random_.range(-8.0f, 8.0f));
        }
        game_->tap(uiHub().setUpArmy_Gui->startGame_Btn);
    } catch (const DriverError&) {
        // A guide, a dialog or a lost link is in the way, and the monkey goes on from there.
    }
}

void MonkeyRound::checkFaults() {
    if (!engine().faults().empty()) fail("a callback threw: " + engine().faults().front());
}

void MonkeyRound::fail(const std::string& reason) {
    if (!picture.empty()) game_->screenshot(picture);
    // The inner format first makes one string of the texts, so that .600 cuts the whole to 600 and
    // not each text.
    throw Error(fmt::format("at action {} on the channel {}, {}\n  Last actions:\n{}\n  On screen: {:.600}", actions_,
                            settings_.host.channel, reason, monkey.trail(),
                            fmt::format("{}", fmt::join(game_->texts(), " | "))));
}

}  // namespace vexa
