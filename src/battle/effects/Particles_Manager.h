// Shows muzzle flashes and impacts from five fixed pools of effects in the scene. A request takes the first free
// effect of its pool, and is dropped when all are busy.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vexa {

class ParticleSystem;

class Particles_Manager : public Component {
public:
    using Pool = std::vector<Ref<ParticleSystem>>;

    Pool PistolParticles, CannonParticles, GiantParticles, MachineGunParticles, HwachaParticles;

    void PlayPistolParticle(const GameObject& pointer);
    void PlayCannonParticle(const GameObject& pointer);
    void PlayGiantParticle(Vec3 position);
    void PlayMachineGunParticle(const GameObject& pointer);
    void PlayHwachaParticle(Vec3 position);

private:
    Sequence StopParticle(Ref<GameObject> effect);
};

}  // namespace vexa
