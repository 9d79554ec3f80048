// The fixture of the guild, chat, mail and profile journeys: the player in the game, and Bob on a bare link.
#pragma once

#include "net/NetManager.h"
#include "support/Spans.h"
#include "support/TestClient.h"
#include "support/TimeZone.h"
#include "support/game/GameTest.h"
#include "support/game/RequestLog.h"

namespace vexa {

class SocialTest : public GameTest {
protected:
    explicit SocialTest(Settings settings = {}) : player(launch(std::move(settings))) {}
    ~SocialTest() override { quit(); }

    /// Until all that the server has sent so far is handled.
    void catchUp() { player.advanceServerClock(0); }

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

    const TimeZone zone{TimeZone::china};
    RequestLog requests;
    Player& player;
    TestClient bob{player.server().port(), "Bob"};
};

}  // namespace vexa
