// A second player on the monkey's server, just as aimless: it chats, runs a guild or applies to one, and joins and
// leaves matches. Most of what it asks for at a bad moment is refused, and it does not mind.
#pragma once

#include "engine/core/Random.h"
#include "support/TestClient.h"

namespace vexa {

class Rival {
public:
    Rival(int serverPort, std::uint64_t seed) : client_(serverPort, "老对手"), random_(seed) {}

    void act();

private:
    template <class Request>
    void attempt(Request request) {
        client_.exchange(pb::makeRequest(std::move(request)));
    }
    void actInGuild();
    void actInMatch();

    TestClient client_;
    Random random_;
    int placements_ = 0;
};

}  // namespace vexa
