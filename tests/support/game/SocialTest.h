// The fixture of the guild, chat, mail and profile journeys: the player in the game, and Bob on a bare link.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "net/NetManager.h"
#include "support/TestClient.h"
#include "support/game/GameTest.h"
#include "support/game/RequestLog.h"

namespace vexa {

class SocialTest : public GameTest {
protected:
    static constexpr std::int64_t hour = 3'600'000;

    SocialTest() {
        setenv("TZ", "CST-8", 1);
        tzset();
    }
    ~SocialTest() override { quit(); }

    /// Until all that the server has sent so far is handled.
    void catchUp() { player.advanceServerClock(0); }

    void tap(const Driver::Target& target) {
        player.tap(target);
        player.settle();
    }

    /// Expects the dialog to say this, and answers OK or Yes.
    void confirm(std::string_view text) {
        EXPECT_THAT(player.texts("Message_Gui"), testing::Contains(text));
        player.confirm();
    }

    /// Hands the game a message that the stand-in would never send.
    template <class Message>
    static void receive(Message message) {
        uiHub().netManager->Unpacket(pb::encode(pb::makeNotification(std::move(message))));
    }

    /// The shown rows of the list that this template belongs to.
    static std::vector<GameObject*> rowsOf(const GameObject& rowTemplate) {
        std::vector<GameObject*> rows = rowTemplate.parent()->children();
        std::erase_if(rows, [](const GameObject* row) { return !row->activeSelf(); });
        return rows;
    }

    RequestLog requests;
    Player& player = launch();
    TestClient bob{player.server().port(), "Bob"};
};

}  // namespace vexa
