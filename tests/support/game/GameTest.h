// The fixture of journeys: the real game, played by a Player. It fails the test if any callback threw.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "support/game/Player.h"

namespace vexa {

class GameTest : public ::testing::Test {
protected:
    ~GameTest() override { quit(); }

    /// Quits the game if it runs, and starts it. Give it a data folder to keep progress between launches.
    Player& launch(Settings settings = {}) {
        quit();
        return player_.emplace(std::move(settings));
    }
    Player& launchOn(std::string channel) { return launch({.host = {.channel = std::move(channel)}}); }

    /// Taps, and waits for whatever the server and the host make of it.
    void tap(const Driver::Target& target) {
        player_->tap(target);
        player_->settle();
    }

    /// Expects the dialog to say this, and answers OK or Yes.
    void confirm(std::string_view text) {
        EXPECT_THAT(player_->texts("Message_Gui"), testing::Contains(text));
        player_->confirm();
    }

    void quit() {
        if (!player_) return;
        for (const std::string& fault : engine().faults()) ADD_FAILURE() << "A callback threw: " << fault;
        player_.reset();
    }

private:
    std::optional<Player> player_;
};

}  // namespace vexa
