// The fixture of journeys in which a player claims rewards from the server.
#pragma once

#include "data/records/PropIds.h"
#include "data/store/LocalStore_Saves.h"
#include "support/Spans.h"
#include "support/game/GameTest.h"
#include "ui/dialog/Message_Gui.h"

namespace vexa {

class ProgressTest : public GameTest {
protected:
    /// Launches the game, so that the server can be prepared before `enter`.
    StandInServer& prepare(std::string channel = "test") {
        player = &launchOn(std::move(channel));
        return player->server();
    }
    /// Logs in and taps a button of the lobby.
    void enter(const char* button) {
        player->logIn();
        tap(button);
    }
    /// On the server and on the device alike.
    void expectBalance(int coins, int diamonds) {
        EXPECT_EQ(player->server().count(player->id(), int(Currency::Coin)), coins);
        EXPECT_EQ(player->server().count(player->id(), int(Currency::Diamond)), diamonds);
        EXPECT_EQ(LocalStore_Saves::LoadCoins(), coins);
        EXPECT_EQ(LocalStore_Saves::LoadConsumables(), diamonds);
    }
    /// The names of those children that are active, joined by blanks.
    static std::string marksOf(const GameObject& item, std::initializer_list<const char*> marks) {
        std::string active;
        for (const char* mark : marks) {
            if (item.at(mark).activeSelf()) active += (active.empty() ? "" : " ") + std::string(mark);
        }
        return active;
    }

    Player* player = nullptr;
};

}  // namespace vexa
