// What the player did since the last frame. The window, or a test, posts events; they take effect with the next frame.
#pragma once

#include <bitset>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/Engine.h"

namespace vexa {

enum class Key {
    Escape,
    Enter,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Shift,
    Control,
    MiddleButton,  // Of the mouse.
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Count
};

struct PointerInput {
    enum class Phase { Down, Move, Up };
    static constexpr int mouse = -1;  // Fingers count from 0.

    Phase phase = Phase::Move;
    int id = mouse;
    Vec2 position{0};  // Pixels from the bottom left.
};
struct WheelInput {
    float notches = 0;  // Positive away from the player.
};
struct KeyInput {
    Key key = Key::Escape;
    bool down = true;  // A held key repeats its down event.
};
struct TextInput {
    std::string text;        // UTF-8
    bool composing = false;  // The input method's unfinished text, which replaces the last such.
};
using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput>;

class Input : public System {
public:
    /// Set by the focused text field and read by the window, which turns the input method on and places it.
    struct TextRequest {
        bool active = false;
        Vec2 position{0};
        Vec2 size{0};
    };

    Input() : System(Stage::Input) {}
    template <class AnyEvent>
    void post(AnyEvent event) {
        posted_.emplace_back(std::move(event));
    }
    void beginFrame() override;

    /// This frame's events, in order.
    const std::vector<InputEvent>& events() const { return events_; }
    bool held(Key key) const { return held_[std::size_t(key)]; }
    /// Went down in this frame.
    bool pressed(Key key) const { return pressed_[std::size_t(key)]; }
    /// The same, and whoever asks later in this frame hears nothing of it.
    bool takePress(Key key);
    Vec2 mousePosition() const { return mouse_; }
    float wheel() const { return wheel_; }

    TextRequest textRequest;

private:
    std::vector<InputEvent> posted_, events_;
    std::bitset<std::size_t(Key::Count)> held_, pressed_;
    Vec2 mouse_{0};
    float wheel_ = 0;
};

inline Input& input() {
    return engineSystem<Input>();
}

}  // namespace vexa
