// Plays the running engine as a player would: through pointer and key events, seeing only what is shown.
// Whatever a player could not do throws a DriverError, so it serves tools as well as tests.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"

namespace vexa {

class Window;

class DriverError : public Error {
public:
    using Error::Error;
};

class Driver {
public:
    /// An object, one of its components, or a path such as "Shop/Footer/Buy", of which a shown match is preferred.
    class Target {
    public:
        Target(GameObject& object) : object_(&object) {}
        Target(GameObject* object) : object_(object) {}
        Target(const Component& component) : object_(&component.object()) {}
        Target(const Component* component) : object_(component ? &component->object() : nullptr) {}
        template <class T>
        Target(const Ref<T>& ref) : Target(ref.get()) {}
        Target(const char* path) : path_(path) {}
        Target(std::string path) : path_(std::move(path)) {}

        GameObject* find() const;
        GameObject& require() const;

    private:
        GameObject* object_ = nullptr;
        std::string path_;
    };

    Driver();
    ~Driver();

    /// Runs before every frame, for instance to let a server answer.
    Action beforeFrame;
    /// Takes the place of the engine's step, for instance to draw and time it.
    Action runFrame;
    /// Asked when a wait has run out, for what arrives in real time: true starts the wait afresh.
    std::function<bool()> worthWaitingOn;

    void step(int frames = 1);
    void run(float seconds);
    /// Steps until the condition holds, for at most that much frame time. `what` names it in the error.
    void until(const std::function<bool()>& condition, float seconds = 10, std::string_view what = "the condition");
    void untilShown(const Target& target, float seconds = 10);
    void untilText(std::string_view part, float seconds = 10);

    /// Scrolls the object into view and taps it. Throws if it is not shown or something covers it.
    void tap(const Target& target);
    /// Taps the frontmost reachable text that reads exactly so.
    void tapText(std::string_view text);
    void tapAt(Vec2 pixels);
    bool canTap(const Target& target);
    /// Where a tap reaches the object.
    Vec2 pointOn(const Target& target);
    void drag(Vec2 from, Vec2 to, int frames = 10);
    /// Each of these steps one frame.
    void pointerDown(Vec2 pixels, int id = PointerInput::mouse);
    void pointerMove(Vec2 pixels, int id = PointerInput::mouse);
    void pointerUp(Vec2 pixels, int id = PointerInput::mouse);
    void wheel(Vec2 pixels, float notches);
    void press(Key key);
    /// Into the focused field.
    void type(std::string_view text);
    /// Taps an input field and replaces its text.
    void fill(const Target& field, std::string_view text);
    /// Opens a dropdown and taps an option.
    void choose(const Target& dropdown, int option);

    /// Active, on canvases that are on, and not faded out.
    bool shown(const Target& target) const;
    /// The texts in view, from back to front, without markup. Only an opaque full screen hides those behind it.
    std::vector<std::string> texts() const;
    /// The shown texts of this object and below it, also those scrolled out of view.
    std::vector<std::string> texts(const Target& target) const;
    /// Whether a text in view contains this.
    bool sees(std::string_view part) const;

    /// Draws the current frame to a PNG, at the engine's screen size. The first call opens an offscreen context.
    void screenshot(const std::string& file);

private:
    std::unique_ptr<Window> window_;
};

}  // namespace vexa
