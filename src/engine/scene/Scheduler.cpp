/*
 * Keeps the components' tasks in one list, in starting order, and counts each one down in `update`
 * until `resume` or `call` runs it. `start` runs the first step of a sequence at once. Ending a
 * task only clears its owner, so indexes stay valid until the next `update` drops the entry.
 * `tasks_` counts an owner's live entries, which lets `cancel` and `has` stop early.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Clock.h"
#include "engine/scene/Engine.h"

namespace vexa {
namespace {
// Rounding in the frame times adds up. A wait this close to its end counts as over instead of
// lasting one more frame.
constexpr double timeTolerance = 1e-5;
}

std::size_t Scheduler::add(Component& owner, Task task) {
    ++owner.tasks_;
    task.waitingSince = gameClock().frame();
    // On the heap, so that references to a running task hold when new tasks make the vector grow.
    entries_.push_back({&owner, std::make_unique<Task>(std::move(task))});
    return entries_.size() - 1;
}

void Scheduler::end(Entry& entry) {
    // A second end finds no owner and leaves the count alone, as when a sequence cancels itself
    // and then finishes.
    if (Component* owner = std::exchange(entry.owner, nullptr)) --owner->tasks_;
}

void Scheduler::start(Component& owner, std::string_view name, Sequence sequence) {
    resume(add(owner, {.kind = Kind::Sequence, .name = name, .sequence = std::move(sequence)}));
}

void Scheduler::invoke(Component& owner, std::string_view name, float delay, float interval, Action action) {
    add(owner,
        {.kind = Kind::Call, .name = name, .action = std::move(action), .interval = interval, .remaining = delay});
}

void Scheduler::cancel(const Component& owner, Kind kind, Name name) {
    for (auto entry = entries_.rbegin(); entry != entries_.rend() && owner.tasks_ > 0; ++entry) {
        if (entry->owner == &owner && entry->task->kind == kind && (!name || entry->task->name == *name)) end(*entry);
    }
}

bool Scheduler::has(const Component& owner, Kind kind, std::string_view name) const {
    return owner.tasks_ > 0 && std::ranges::any_of(entries_, [&](const Entry& entry) {
               return entry.owner == &owner && entry.task->kind == kind && entry.task->name == name;
           });
}

// Tasks are reached by index here, because running one may add others.
void Scheduler::resume(std::size_t index) {
    Task& task = *entries_[index].task;
    Wait wait;
    bool waiting = false;
    guarded([&] { waiting = task.sequence->advance(wait); });
    if (!waiting) return end(entries_[index]);
    task.waitsFor = wait.kind;
    task.remaining = wait.duration;
    task.waitingSince = gameClock().frame();
}

void Scheduler::call(std::size_t index) {
    Task& task = *entries_[index].task;
    if (task.interval < 0) end(entries_[index]);
    // Keeps the overshoot: with interval 1 and -0.02 left, the next call is due in 0.98. The floor
    // of 0 stops a long frame from building up a debt of calls.
    task.remaining = std::max(task.remaining + task.interval, 0.0);
    guarded(task.action);
}

void Scheduler::update() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.owner; });
    const Clock& clock = gameClock();
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        Task& task = *entries_[i].task;
        if (!entries_[i].owner || task.waitingSince == clock.frame()) continue;
        const float elapsed = task.waitsFor == Wait::Kind::Seconds ? clock.delta() : clock.realDelta();
        task.remaining -= elapsed;
        if (elapsed <= 0 || task.remaining > timeTolerance) continue;
        task.kind == Kind::Sequence ? resume(i) : call(i);
    }
}

}  // namespace vexa
