// Plays a particle effect at its object. The game only counts its time; particles exist only while someone draws
// them, so effects cost next to nothing without a window and can never affect the rules.
#pragma once

#include <memory>

#include "engine/core/Resources.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Component.h"

namespace vexa {

class ParticleCloud;

class ParticleSystem : public Component {
public:
    Asset<ParticleEffect> effect;
    bool playOnAwake = true;  // Plays each time it is enabled.
    float playbackSpeed = 1;
    Color tint;

    ParticleSystem();
    ~ParticleSystem() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    // These three also reach the systems below this object.

    /// From the start; a loop that is already playing just goes on.
    void play();
    /// Emits no more; what is in the air lives out its life.
    void stop();
    /// Stops, and removes every particle.
    void clear();
    /// Until the last particle has gone.
    bool isPlaying() const { return playing_; }

private:
    friend class ParticleCloud;

    void begin();

    std::unique_ptr<ParticleCloud> cloud_;
    float time_ = 0;
    float emitsUntil_ = 0, endsAt_ = 0;
    int plays_ = 0;
    bool playing_ = false;
};

}  // namespace vexa
