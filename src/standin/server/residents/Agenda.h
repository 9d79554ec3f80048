// What the residents are to do and when. It is kept in memory only, and drawn up afresh at each start from what is
// stored, so a restart at worst makes them wait a little.
#pragma once

#include <deque>
#include <map>
#include <optional>

#include "engine/core/Random.h"
#include "standin/server/core/Calendar.h"
#include "standin/server/core/Outbox.h"
#include "standin/server/core/Rules.h"

namespace vexa::server {

enum class Chore {
    Talk,       // a line in the world chat, now and then
    Reply,      // the next line of a thread
    GuildTalk,  // a line in the chat of a guild in which a person is online
    Review,     // an officer answers an application to a guild that residents lead
    Recruit,    // a resident applies to a guild that a person leads
    Greet,      // a member welcomes a person who has joined
    Hello,      // a resident who has joined a guild says so
    Thanks,     // a resident whom a person has promoted
    Answer,     // a member answers a person in the guild's chat, without a word of what was said
    Wander,     // a resident leaves a guild or joins one of the residents' own
};

/// What a thread is about, and so who says it.
enum class Topic { World, Newcomers, Guild };

struct Task {
    Chore chore = Chore::Talk;
    std::int64_t guild = 0;
    /// The applicant, the newcomer, the one promoted, or who began a thread.
    PlayerId player = 0;
    /// Who answers in a thread.
    PlayerId other = 0;
    Topic topic = Topic::World;
    int thread = 0;
    int step = 0;

    bool operator==(const Task&) const = default;
};

struct Agenda {
    bool on = false;
    /// Apart from the realm's, so that residents leave the draws of loot and maps as they were.
    Random random;
    std::multimap<Time, Task> tasks;
    /// Residents who seem to be online, until when.
    std::map<PlayerId, Time> onlineUntil;
    /// Residents who are the computer opponent in a match, until when at the latest.
    std::map<PlayerId, Time> matchUntil;
    /// The threads said last in each chat, which are not said again for a while.
    std::map<Topic, std::deque<int>> recent;

    void plan(Time at, const Task& task) { tasks.emplace(at, task); }
    /// The time of the first such task, if there is one.
    std::optional<Time> planned(const Task& task) const;
    void cancel(const Task& task);
    /// Takes the first task that is due.
    std::optional<Task> takeDue(Time now);
    bool isOnline(PlayerId resident, Time now) const;
    bool isInMatch(PlayerId resident, Time now) const;
    /// A moment that lies that span after `now`.
    Time after(Time now, const Seconds& span);
    /// Moves every time by `span`.
    void shift(Time span);
};

}  // namespace vexa::server
