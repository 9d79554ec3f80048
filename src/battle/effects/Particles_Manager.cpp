/*
 * Shows short effects by moving and reusing objects that are already in the scene. Most kinds go
 * through `playFirstIdle`, which treats an effect as free when it is not playing. Machine gun
 * flashes are free when their object is hidden, and `StopParticle` hides them again.
 */
#include "battle/effects/Particles_Manager.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Particles_Manager, PistolParticles, CannonParticles, GiantParticles, MachineGunParticles,
               HwachaParticles);

namespace {

constexpr float machineGunFlashTime = 0.2f;

void playFirstIdle(const Particles_Manager::Pool& pool, Vec3 position, std::optional<Quat> rotation = {}) {
    const auto idle = std::ranges::find_if(pool, [](const ParticleSystem* effect) { return !effect->isPlaying(); });
    if (idle == pool.end()) return;
    GameObject& object = (*idle)->object();
    object.setPosition(position);
    // Giant and Hwacha effects pass no rotation and keep the one they have.
    if (rotation) object.setRotation(*rotation);
    object.setActive(true);
    (*idle)->play();
}

}  // namespace

void Particles_Manager::PlayPistolParticle(const GameObject& pointer) {
    playFirstIdle(PistolParticles, pointer.position(), pointer.rotation());
}

void Particles_Manager::PlayCannonParticle(const GameObject& pointer) {
    playFirstIdle(CannonParticles, pointer.position(), pointer.rotation());
}

void Particles_Manager::PlayGiantParticle(Vec3 position) {
    playFirstIdle(GiantParticles, position);
}

void Particles_Manager::PlayHwachaParticle(Vec3 position) {
    playFirstIdle(HwachaParticles, position);
}

void Particles_Manager::PlayMachineGunParticle(const GameObject& pointer) {
    // Nothing calls `play` here. Showing the object marks the flash as busy, so the search looks
    // for a hidden one.
    const auto hidden = std::ranges::find_if(MachineGunParticles,
                                             [](const ParticleSystem* flash) { return !flash->object().active(); });
    if (hidden == MachineGunParticles.end()) return;
    GameObject& flash = (*hidden)->object();
    flash.setPosition(pointer.position());
    flash.setRotation(pointer.rotation());
    flash.setActive(true);
    start(StopParticle(flash));
}

Sequence Particles_Manager::StopParticle(Ref<GameObject> effect) {
    // A flash is busy for 0.2 seconds, so each one in the pool can serve about five shots a
    // second.
    co_await seconds(machineGunFlashTime);
    effect->setActive(false);
}

}  // namespace vexa
