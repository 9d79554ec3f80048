// The one pointer that a touch control follows: the first that goes down on it, until that one goes up.
#pragma once

#include <utility>

#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"

namespace vexa {

struct Finger {
    static constexpr int none = -2;
    static constexpr int keyboard = -3;

    int id = none;

    bool down() const { return id != none; }
    bool is(const PointerEvent& event) const { return id == event.pointerId; }
    /// Follows this pointer unless one is followed already.
    bool take(const PointerEvent& event) {
        if (down()) return false;
        id = event.pointerId;
        return true;
    }
};

/// Empties the action and runs it, if there is one.
inline void runOnce(Action& action) {
    if (const Action once = std::exchange(action, {})) once();
}

}  // namespace vexa
