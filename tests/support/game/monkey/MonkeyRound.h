// One seeded round of the monkey: a fresh server with a rich, a poor or a new player, one channel and screen size, and
// a rough link. The game is launched again whenever it quits. The same seed and length always play the same round.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "support/TempFolder.h"
#include "support/game/Player.h"
#include "support/game/monkey/Monkey.h"
#include "support/game/monkey/RoughLink.h"

namespace vexa {

class Rival;

class MonkeyRound {
public:
    static constexpr int usualLength = 1000;

    explicit MonkeyRound(std::uint64_t seed);
    ~MonkeyRound();

    Monkey monkey;
    /// If set, the game is drawn to this file now and then, and when the round fails.
    std::string picture;
    /// Whether some of the server's messages are swapped for odd ones. A game that is lied to may lose its way.
    bool oddReplies = false;
    int launches = 0, drops = 0;

    /// Throws an Error with the last actions if a callback threw or the lobby could not be reached.
    void play(int actions);

private:
    void preparePlayer();
    void launch();
    void beforeFrame();
    void disturb();
    void checkWayOut();
    void headForBattle();
    void checkFaults();
    [[noreturn]] void fail(const std::string& reason);

    Random random_;
    TempFolder folder_;
    StandInServer server_;
    std::unique_ptr<Rival> rival_;
    Settings settings_;
    /// 0 for a player who has yet to sign up.
    std::int64_t playerId_ = 0;
    bool rich_ = false;
    int actions_ = 0, frames_ = 0;
    std::optional<RoughLink> link_;
    std::optional<Player> game_;
};

}  // namespace vexa
