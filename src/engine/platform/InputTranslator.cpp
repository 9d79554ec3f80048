/*
 * Maps one SDL event to at most one engine event, and drops those the engine has no use for.
 * Positions are flipped to count from the bottom and scaled to screen pixels. The only state kept
 * between calls is the table of fingers, which gives SDL's finger ids small, steady numbers, so
 * each finger event has to pass through here.
 */
#include "engine/platform/InputTranslator.h"

#include <SDL_clipboard.h>
#include <SDL_events.h>

#include <algorithm>

namespace vexa {
namespace {

using Phase = PointerInput::Phase;

std::optional<Key> keyOf(SDL_Keycode code) {
    // Works because both sets of letters run in alphabetical order: `SDLK_c` is 2 past `SDLK_a`
    // and gives `Key::C`.
    if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + code - SDLK_a);
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        default: return std::nullopt;
    }
}

TextInput pastedText() {
    // SDL hands over a copy of the clipboard that the caller must release with `SDL_free`.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return {text ? text.get() : ""};
}

}  // namespace

std::optional<InputEvent> InputTranslator::translate(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize) {
    const auto mouse = [&](Phase phase, int x, int y) {
        // In a window of 800 x 600 points on 1600 x 1200 pixels, a mouse at (100, 150) becomes
        // (100, 450) * 2 = (200, 900).
        return PointerInput{phase, PointerInput::mouse, Vec2(x, windowSize.y - float(y)) * screenSize / windowSize};
    };
    const auto finger = [&](Phase phase) {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        // SDL gives touches as fractions of the window, so the screen size alone scales them.
        return PointerInput{phase, fingerNumber(touch.fingerId, phase == Phase::Up),
                            Vec2(touch.x, 1 - touch.y) * screenSize};
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: return mouse(Phase::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_MIDDLE)
                return KeyInput{Key::MiddleButton, event.type == SDL_MOUSEBUTTONDOWN};
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return mouse(event.type == SDL_MOUSEBUTTONUP ? Phase::Up : Phase::Down, event.button.x, event.button.y);
        case SDL_MOUSEWHEEL: return WheelInput{event.wheel.preciseY};
        case SDL_FINGERDOWN: return finger(Phase::Down);
        case SDL_FINGERMOTION: return finger(Phase::Move);
        case SDL_FINGERUP: return finger(Phase::Up);
        case SDL_KEYDOWN:
            // Ctrl+V arrives as text instead of a key press, so text fields need no clipboard code
            // for it.
            if (event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) return pastedText();
            [[fallthrough]];
        case SDL_KEYUP:
            if (const auto key = keyOf(event.key.keysym.sym)) return KeyInput{*key, event.type == SDL_KEYDOWN};
            return std::nullopt;
        case SDL_TEXTINPUT: return TextInput{event.text.text, false};
        case SDL_TEXTEDITING: return TextInput{event.edit.text, true};
        case SDL_TEXTEDITING_EXT: {
            TextInput composition{event.editExt.text, true};
            // The extended event owns its text and the receiver must free it, which is fine now
            // that `composition` holds a copy.
            SDL_free(event.editExt.text);
            return composition;
        }
        default: return std::nullopt;
    }
}

/// A finger keeps the lowest number that was free when it came down.
int InputTranslator::fingerNumber(std::int64_t finger, bool lifted) {
    // Looks for the finger's own slot, then for an empty one, and only then adds one. If fingers 0
    // and 1 are down and 0 lifts, the next finger becomes 0 while the other stays 1.
    auto slot = std::ranges::find(fingers_, std::optional(finger));
    if (slot == fingers_.end()) slot = std::ranges::find(fingers_, std::optional<std::int64_t>());
    if (slot == fingers_.end()) slot = fingers_.emplace(slot);
    *slot = lifted ? std::nullopt : std::optional(finger);
    return int(slot - fingers_.begin());
}

}  // namespace vexa
