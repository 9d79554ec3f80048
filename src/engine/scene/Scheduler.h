// Runs the components' sequences and delayed calls, in the order in which they were started. Game code reaches it
// through `Component::start` and `Component::invoke`.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace vexa {

class Scheduler {
public:
    enum class Kind { Sequence, Call };
    using Name = std::optional<std::string_view>;  // None stands for every name.

    void start(Component& owner, std::string_view name, Sequence sequence);
    /// An interval below 0 calls once.
    void invoke(Component& owner, std::string_view name, float delay, float interval, Action action);
    void cancel(const Component& owner, Kind kind, Name name = {});
    bool has(const Component& owner, Kind kind, std::string_view name) const;

    void update();

private:
    struct Task {
        Kind kind;
        std::string_view name;
        std::optional<Sequence> sequence;
        Action action;
        float interval = -1;
        Wait::Kind waitsFor = Wait::Kind::Seconds;
        double remaining = 0;
        std::uint64_t waitingSince = 0;  // The frame in which a wait begins does not count towards it.
    };
    struct Entry {
        Component* owner;  // Null once the task has ended; it is freed later, since it may be running.
        std::unique_ptr<Task> task;
    };

    std::size_t add(Component& owner, Task task);
    void end(Entry& entry);
    void resume(std::size_t index);
    void call(std::size_t index);

    std::vector<Entry> entries_;
};

Scheduler& scheduler();

}  // namespace vexa
