// Everything a request can read or change. It is used on the server's one thread, inside a transaction.
// A refusal undoes the store and the outbox only, so a handler changes the rest after its last check.
#pragma once

#include <list>
#include <map>

#include "engine/core/Random.h"
#include "standin/server/core/Calendar.h"
#include "standin/server/core/Outbox.h"
#include "standin/server/core/Store.h"
#include "standin/server/core/Tables.h"
#include "standin/server/match/Room.h"
#include "standin/server/residents/Agenda.h"

namespace vexa::server {

struct Session {
    LinkId link = 0;
    /// Play time is on record up to this moment.
    Time countedUntil = 0;
};

struct Realm {
    const Tables tables;
    Store store;
    Random random;
    bool eventOn = true;
    std::string updateUrl;

    /// The moment of the current transaction.
    Time now = 0;
    Outbox outbox;
    std::map<PlayerId, Session> sessions;
    /// Who is logged in on a link.
    std::map<LinkId, PlayerId> owners;
    std::list<Room> rooms;
    Agenda residents;

    /// Does nothing for a player who is not online.
    void post(PlayerId player, std::string payload) {
        const auto session = sessions.find(player);
        if (session != sessions.end()) outbox.push_back({session->second.link, std::move(payload)});
    }

    template <class T>
    const T& anyOf(const std::vector<T>& choices) {
        return choices[random.range(0, static_cast<int>(choices.size()))];
    }
};

}  // namespace vexa::server
