/*
 * Holds the residents' tasks in order of time, and until when each resident is online or in a
 * match; callers take due tasks one by one and carry them out themselves.
 */
#include "standin/server/residents/Agenda.h"

#include <algorithm>

namespace vexa::server {

std::optional<Time> Agenda::planned(const Task& task) const {
    // Every field must match, and the walk goes by time, so the earliest equal task is found.
    const auto found = std::ranges::find(tasks, task, [](const auto& entry) { return entry.second; });
    if (found == tasks.end()) return std::nullopt;
    return found->first;
}

void Agenda::cancel(const Task& task) {
    std::erase_if(tasks, [&](const auto& entry) { return entry.second == task; });
}

std::optional<Task> Agenda::takeDue(Time now) {
    if (tasks.empty() || tasks.begin()->first > now) return std::nullopt;
    return tasks.extract(tasks.begin()).mapped();
}

bool Agenda::isOnline(PlayerId resident, Time now) const {
    const auto found = onlineUntil.find(resident);
    return found != onlineUntil.end() && found->second > now;
}

bool Agenda::isInMatch(PlayerId resident, Time now) const {
    const auto found = matchUntil.find(resident);
    return found != matchUntil.end() && found->second > now;
}

Time Agenda::after(Time now, const Seconds& span) {
    // The upper bound is exclusive, so with the + 1 a span of 5 to 15 can yield exactly 15
    // seconds.
    return now + random.range(span.least * int(second), span.most * int(second) + 1);
}

void Agenda::shift(Time span) {
    std::multimap<Time, Task> moved;
    // Keys of a multimap are constant, so it is built anew; tasks of equal time keep their order.
    for (const auto& [time, task] : tasks) moved.emplace(time + span, task);
    tasks = std::move(moved);
    for (auto* times : {&onlineUntil, &matchUntil}) {
        for (auto& [resident, until] : *times) until += span;
    }
}

}  // namespace vexa::server
