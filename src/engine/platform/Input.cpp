#include "engine/platform/Input.h"

#include <algorithm>
#include <utility>

namespace vexa {

void Input::beginFrame() {
    events_ = std::exchange(posted_, {});
    pressed_.reset();
    wheel_ = 0;
    for (Pointer& pointer : pointers_) pointer.delta = Vec2(0);

    for (const InputEvent& event : events_) {
        if (const auto* pointer = std::get_if<PointerInput>(&event)) {
            apply(*pointer);
        } else if (const auto* wheel = std::get_if<WheelInput>(&event)) {
            wheel_ += wheel->notches;
        } else if (const auto* key = std::get_if<KeyInput>(&event)) {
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

void Input::apply(const PointerInput& event) {
    if (event.id == PointerInput::mouse) mouse_ = event.position;
    const auto pointer = std::ranges::find(pointers_, event.id, &Pointer::id);
    if (pointer == pointers_.end()) {
        if (event.phase == PointerInput::Phase::Down) pointers_.push_back({event.id, event.position, Vec2(0)});
    } else if (event.phase == PointerInput::Phase::Up) {
        pointers_.erase(pointer);
    } else {
        pointer->delta += event.position - std::exchange(pointer->position, event.position);
    }
}

}  // namespace vexa
