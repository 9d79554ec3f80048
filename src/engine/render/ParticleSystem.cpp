/*
 * Keeps the clock of a playing effect. begin() sets the start and end times, onUpdate() advances
 * time_ until it reaches endsAt_, and stop() brings the end forward. play(), stop() and clear()
 * walk the object's whole subtree, whereas begin() and the component callbacks concern one system.
 */
#include "engine/render/ParticleSystem.h"

#include <limits>

#include "engine/render/Renderer.h"
#include "engine/render/passes/ParticleCloud.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(ParticleSystem, effect, playOnAwake, playbackSpeed, tint);

namespace {
// No time reaches infinity, so a loop needs no test of its own in onUpdate(), and std::min in
// stop() replaces it with a real time.
constexpr float never = std::numeric_limits<float>::infinity();
}

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::onEnable() {
    renderer().particleSystems.add(*this);
    if (playOnAwake) begin();
}

void ParticleSystem::onDisable() {
    renderer().particleSystems.remove(*this);
    playing_ = false;
}

void ParticleSystem::onUpdate() {
    if (!playing_) return;
    time_ += gameClock().delta() * playbackSpeed;
    playing_ = time_ < endsAt_;
}

void ParticleSystem::play() {
    for (ParticleSystem* system : object().getAllInChildren<ParticleSystem>()) {
        // A loop that was stopped has a finite end, so it does begin again, even while its last
        // particles are in the air.
        if (system->running() && !(system->playing_ && system->endsAt_ == never)) system->begin();
    }
}

void ParticleSystem::stop() {
    for (ParticleSystem* system : object().getAllInChildren<ParticleSystem>()) {
        if (!system->playing_) continue;
        // Taking the smaller time keeps a second stop from prolonging anything. For an effect of
        // length 3, stopping at 10 sets the end to 13, and stopping again at 11 leaves it there
        // rather than at 14.
        system->emitsUntil_ = std::min(system->emitsUntil_, system->time_);
        system->endsAt_ = std::min(system->endsAt_, system->time_ + system->effect->length());
    }
}

void ParticleSystem::clear() {
    for (ParticleSystem* system : object().getAllInChildren<ParticleSystem>()) system->playing_ = false;
}

void ParticleSystem::begin() {
    if (!effect) return;
    cloud_.reset();
    ++plays_;
    playing_ = true;
    // A prewarmed effect starts one full length in, when even the longest-lived particle of the
    // first round would have run its course.
    time_ = effect->prewarm ? effect->length() : 0;
    emitsUntil_ = never;
    endsAt_ = effect->loop ? never : effect->length();
}

}  // namespace vexa
