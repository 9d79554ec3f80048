// A list of listeners. Raising the event runs a snapshot, so a listener may add or clear listeners.
#pragma once

#include <functional>
#include <vector>

namespace vexa {

using Action = std::function<void()>;

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void add(Listener listener) { listeners_.push_back(std::move(listener)); }
    void clear() { listeners_.clear(); }
    /// Replaces every listener by this one.
    void set(Listener listener) {
        clear();
        add(std::move(listener));
    }
    bool empty() const { return listeners_.empty(); }

    void operator()(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& listener : snapshot) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace vexa
