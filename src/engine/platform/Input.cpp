/*
 * Makes the events posted since the last frame current, and derives the state of keys, mouse and
 * wheel from them in order.
 */
#include "engine/platform/Input.h"

#include <utility>

namespace vexa {

void Input::beginFrame() {
    // What is posted from here on waits for the next frame.
    events_ = std::exchange(posted_, {});
    pressed_.reset();
    wheel_ = 0;

    for (const InputEvent& event : events_) {
        if (const auto* pointer = std::get_if<PointerInput>(&event)) {
            if (pointer->id == PointerInput::mouse) mouse_ = pointer->position;
        } else if (const auto* wheel = std::get_if<WheelInput>(&event)) {
            wheel_ += wheel->notches;
        } else if (const auto* key = std::get_if<KeyInput>(&event)) {
            // Must come before `held_` changes: a repeated down event finds the key held and is no
            // new press.
            if (key->down && !held(key->key)) pressed_.set(std::size_t(key->key));
            held_.set(std::size_t(key->key), key->down);
        }
    }
}

bool Input::takePress(Key key) {
    const bool was = pressed(key);
    pressed_.reset(std::size_t(key));
    return was;
}

}  // namespace vexa
