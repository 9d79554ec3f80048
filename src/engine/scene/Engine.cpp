/*
 * Owns the world, clock, scheduler, preferences and systems, and drives them frame by frame. Each
 * step advances the clock, catches up on physics, then runs updates, the scheduler and late
 * updates, with the systems' matching phase after each; drawing is a separate call. The free
 * functions at the end reach the parts through pointers that are set only while an engine exists.
 */
#include "engine/scene/Engine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace vexa {

struct Engine::Parts {
    struct Adopted {
        std::unique_ptr<System> system;
        Action forget;
    };

    explicit Parts(const std::string& folder)
        : dataFolder(folder), preferences(folder.empty() ? "" : folder + "/preferences.json") {}

    std::string dataFolder;
    Preferences preferences;
    Clock clock;
    World world;
    Scheduler scheduler;
    std::vector<Adopted> adopted;  // In the order of making.
    std::vector<System*> staged;
};

namespace {

constexpr std::size_t maxKeptFaults = 20;

Engine* currentEngine = nullptr;
Engine::Parts* currentParts = nullptr;

}  // namespace

Engine::Engine(const Options& options)
    : screenSize(options.screenSize), parts_(std::make_unique<Parts>(options.dataFolder)) {
    if (currentEngine) throw FatalError("there is an engine already");
    currentEngine = this;
    currentParts = parts_.get();
}

// The world is cleared first, while the parts its components may call still exist, and preferences
// are saved after that, so changes made during the clearing are kept. Systems go in reverse order
// of making, as later ones may rely on earlier ones.
Engine::~Engine() {
    parts_->world.clear();
    parts_->scheduler = {};
    parts_->preferences.save();
    while (!parts_->adopted.empty()) {
        Parts::Adopted last = std::move(parts_->adopted.back());
        parts_->adopted.pop_back();
        last.system.reset();
        last.forget();
    }
    currentEngine = nullptr;
    currentParts = nullptr;
}

// Phase is a pointer to a member function of System. A system adopted during a pass is first
// called in the next one.
template <class Phase>
void Engine::runSystems(Phase phase) {
    // A copy, because a system may bring another into being.
    for (System* system : std::vector(parts_->staged)) guarded([&] { (system->*phase)(); });
}

void Engine::step(float realSeconds) {
    Clock& clock = parts_->clock;
    World& world = parts_->world;
    ++clock.frame_;
    clock.realDelta_ = realSeconds;
    clock.realTime_ += realSeconds;
    clock.delta_ = realSeconds * clock.timeScale;
    clock.time_ += clock.delta_;

    world.startPending();
    runSystems(&System::beginFrame);

    // Runs as many whole physics steps as fit and carries the rest over: a first frame of 0.05 s
    // makes two steps and leaves 0.01 s, so stepFraction() is 0.5. At time scale 0 game time
    // stands still and no step falls due.
    while (clock.fixedTime_ + Clock::fixedDelta <= clock.time_) {
        clock.fixedTime_ += Clock::fixedDelta;
        clock.inFixedStep_ = true;
        world.fixedUpdate();
        runSystems(&System::fixedStep);
        clock.inFixedStep_ = false;
    }

    world.update();
    parts_->scheduler.update();
    runSystems(&System::update);
    world.lateUpdate();
    runSystems(&System::lateUpdate);
    world.endFrame();
}

void Engine::draw() {
    runSystems(&System::draw);
}

const std::string& Engine::dataFolder() const {
    return parts_->dataFolder;
}

void Engine::reportFault(const std::exception& error) {
    log::error("A callback failed: {}", error.what());
    // Every fault is logged, but only the first 20 are kept, so a callback that fails each frame
    // cannot fill memory.
    if (faults_.size() < maxKeptFaults) faults_.emplace_back(error.what());
}

System& Engine::adopt(std::unique_ptr<System> system, Action forget) {
    System& adopted = *system;
    parts_->adopted.push_back({std::move(system), std::move(forget)});
    // Inserting at the upper bound keeps the list sorted by stage, with systems of equal stage in
    // the order of adoption.
    parts_->staged.insert(std::ranges::upper_bound(parts_->staged, adopted.stage, {}, &System::stage), &adopted);
    return adopted;
}

Engine& engine() {
    if (!currentEngine) throw FatalError("there is no engine");
    return *currentEngine;
}

Preferences& preferences() {
    return currentParts->preferences;
}

World& world() {
    return currentParts->world;
}

Clock& gameClock() {
    return currentParts->clock;
}

Scheduler& scheduler() {
    return currentParts->scheduler;
}

}  // namespace vexa
