// The fixture of the guild, chat, mail and profile journeys: the player in the game, and Bob on a bare link.
#pragma once

#include "engine/ui/Text.h"
#include "lobby/guild/GuildRows.h"
#include "lobby/guild/Union_Chat.h"
#include "lobby/guild/Union_Gui.h"
#include "lobby/guild/Union_Main.h"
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
    /// The row of that list named after a record's id.
    static GameObject& row(const GameObject& rowTemplate, std::int64_t id) {
        return rowTemplate.parent()->at(std::to_string(id));
    }

    static Union_Main& view() { return *uiHub().union_Gui->MainPanel; }
    static Union_Chat& hall() { return *uiHub().union_Gui->ChatPanel; }
    /// The names in the guild hall's member list, in its order.
    static std::vector<std::string> memberNames() {
        std::vector<std::string> names;
        for (const GameObject* member : rowsOf(*hall().MemberItem))
            names.push_back(member->require<MemberItemInfo>().MemberName->text);
        return names;
    }

    const TimeZone zone{TimeZone::china};
    RequestLog requests;
    Player& player;
    TestClient bob{player.server().port(), "Bob"};
};

}  // namespace vexa
