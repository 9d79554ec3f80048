// The particles of one playing effect. A particle's whole flight follows from its birth, so the cloud can be left
// alone for any time and catches up when it is next drawn.
#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace vexa {

class QuadBatch;
struct View;

class ParticleCloud {
public:
    /// Of a system that is playing.
    static ParticleCloud& of(ParticleSystem& system);
    explicit ParticleCloud(const ParticleSystem& system);

    /// Brings births and deaths up to the system's time.
    void advance();
    void addTo(QuadBatch& quads, const View& view) const;
    int size() const;

private:
    struct Particle {
        Transform source;  // Where the object was at the birth.
        Vec3 start, velocity;
        float birth, life, size, angle, spin;
    };

    void emit(const Emitter& emitter, std::vector<Particle>& particles);
    Particle spawn(const Emitter& emitter, float birth, float ringShare);
    void addParticles(const Emitter& emitter, const std::vector<Particle>& particles, QuadBatch& quads,
                      const View& view) const;

    const ParticleSystem& system_;
    std::vector<std::vector<Particle>> particles_;  // By emitter.
    Random random_;
    float emittedTo_ = -1e-3f;  // Just before the first burst.
    Vec3 lastPosition_;
};

}  // namespace vexa
