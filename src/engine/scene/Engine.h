// Owns the world, the clock, the preferences and the systems, and runs one frame at a time. There is one engine at a
// time, used from the main thread. It needs no window: whoever has one calls `draw` between frames.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace vexa {

class Preferences;

/// Within each phase of a frame, systems run in this order.
enum class Stage { Input, Navigation, Physics, Tweens, Animation, Effects, Audio, Render, Interface, Last };

/// A service that the engine steps, such as physics. It is made on first use by `engineSystem<T>()`, and outlives
/// every object.
class System {
public:
    explicit System(Stage runsAt) : stage(runsAt) {}
    virtual ~System() = default;

    /// After start steps and before any physics step: the place to deliver input.
    virtual void beginFrame() {}
    /// After the components' `onFixedUpdate`.
    virtual void fixedStep() {}
    /// After the components' `onUpdate`, calls and sequences.
    virtual void update() {}
    /// After the components' `onLateUpdate`.
    virtual void lateUpdate() {}
    /// With a GL context current. Must change nothing that the rules can see.
    virtual void draw() {}

    const Stage stage;
};

class Engine {
public:
    struct Options {
        std::string dataFolder;  // Empty: nothing is stored.
        Vec2 screenSize{1280, 720};
    };

    explicit Engine(const Options& options);
    Engine() : Engine(Options{}) {}
    /// Destroys every object and saves the preferences.
    ~Engine();

    static constexpr float frameLength = 1.0f / 60;
    void step(float realSeconds = frameLength);
    void draw();

    const std::string& dataFolder() const;
    /// In pixels. The window keeps it up to date.
    Vec2 screenSize;
    /// Asks the main loop to end after this frame.
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    /// What callbacks have thrown (the first few); a test fails if there is any.
    const std::vector<std::string>& faults() const { return faults_; }
    void clearFaults() { faults_.clear(); }
    void reportFault(const std::exception& error);

    /// Use `engineSystem<T>()`.
    System& adopt(std::unique_ptr<System> system, Action forget);

    struct Parts;

private:
    template <class Phase>
    void runSystems(Phase phase);

    std::unique_ptr<Parts> parts_;
    std::vector<std::string> faults_;
    bool quitting_ = false;
};

Engine& engine();
Preferences& preferences();

template <class T>
T& engineSystem() {
    static T* instance = nullptr;
    if (!instance) instance = &static_cast<T&>(engine().adopt(std::make_unique<T>(), [] { instance = nullptr; }));
    return *instance;
}

/// Runs a game callback. What it throws is logged as a fault and the game goes on, unless it is a FatalError.
template <class Callback>
void guarded(Callback&& callback) {
    try {
        callback();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        engine().reportFault(error);
    }
}

}  // namespace vexa
