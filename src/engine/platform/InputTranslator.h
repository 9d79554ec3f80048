// Turns SDL's mouse, touch, key and text events into the engine's input events.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/platform/Input.h"

union SDL_Event;

namespace vexa {

class InputTranslator {
public:
    /// SDL counts in window points from the top left, the engine in pixels from the bottom left.
    std::optional<InputEvent> translate(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize);

private:
    int fingerNumber(std::int64_t finger, bool lifted);

    std::vector<std::optional<std::int64_t>> fingers_;
};

}  // namespace vexa
