/*
 * Keeps a component's running state in step with its object and its own switch, and hands
 * sequences and timed calls to the scheduler under this component and a name. Sequences need an
 * active object to start; calls only need a component that is not destroyed.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace vexa {

void Component::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) refresh();
}

void Component::refresh() {
    const bool shouldRun = created_ && enabled_ && object_->active();
    // The new state is stored before the callbacks run, so a callback that leads back here
    // compares against it and does not repeat the same change.
    if (std::exchange(running_, shouldRun) == shouldRun) return;
    if (running_) {
        world().enlist(*this);
        guarded([this] { onEnable(); });
    } else {
        world().delist(*this);
        guarded([this] { onDisable(); });
    }
}

void Component::start(std::string_view name, Sequence sequence) {
    if (object_->active()) scheduler().start(*this, name, std::move(sequence));
}

void Component::stop(std::string_view name) {
    scheduler().cancel(*this, Scheduler::Kind::Sequence, name);
}

void Component::restart(std::string_view name, Sequence sequence) {
    stop(name);
    start(name, std::move(sequence));
}

void Component::stopAllSequences() {
    scheduler().cancel(*this, Scheduler::Kind::Sequence);
}

bool Component::isRunning(std::string_view name) const {
    return scheduler().has(*this, Scheduler::Kind::Sequence, name);
}

void Component::invoke(std::string_view name, float delay, Action action) {
    if (!destroyed()) scheduler().invoke(*this, name, delay, -1, std::move(action));
}

void Component::invokeRepeating(std::string_view name, float delay, float interval, Action action) {
    // A negative interval becomes 0, since invoke() above passes -1 for a call that does not
    // repeat.
    if (!destroyed()) scheduler().invoke(*this, name, delay, std::max(interval, 0.0f), std::move(action));
}

void Component::cancelInvoke(std::string_view name) {
    scheduler().cancel(*this, Scheduler::Kind::Call, name);
}

void Component::cancelAllInvokes() {
    scheduler().cancel(*this, Scheduler::Kind::Call);
}

bool Component::isInvoking(std::string_view name) const {
    return scheduler().has(*this, Scheduler::Kind::Call, name);
}

}  // namespace vexa
