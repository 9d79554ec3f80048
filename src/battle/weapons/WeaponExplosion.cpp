/*
 * Sets off a carried charge after a delay, or at once when its unit dies. InitBot arms it, Attack
 * starts the wait and Explode deals the blast. A charge that kills its carrier goes off once until
 * it is armed again; otherwise it can be used repeatedly.
 */
#include "battle/weapons/WeaponExplosion.h"

#include "battle/unit/AllReferencesManager.h"
#include "battle/unit/BotMovement.h"
#include "battle/weapons/Strikes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(WeaponExplosion, explosionRadius, explosionWait, attackSoundID, bot1Layer, bot2Layer, explosionParticle,
               explosionParticlePlayer, bombParent, penetration, dieFromExplosion);

void WeaponExplosion::InitStats(float newDamage, float newForce) {
    damage = newDamage;
    force = newForce;
}

void WeaponExplosion::InitBot(AllReferencesManager& hub, GameObject& unit, bool blueSide) {
    referencesManager = hub;
    parent = unit;
    isPlayer = blueSide;
    exploded = false;
    ResetEverything();
}

void WeaponExplosion::Attack() {
    if (!exploded) start("Explode_CR", Explode_CR());
}

Sequence WeaponExplosion::Explode_CR() {
    co_await seconds(explosionWait);
    Explode();
}

void WeaponExplosion::Explode() {
    // Marked before the blast and the carrier's death, so that StopEverything, if either leads to
    // it, does not explode the charge again.
    if (dieFromExplosion) exploded = true;
    // The mask picks the opposing side's layer, because the blast itself does not check sides.
    Blast{object().position(), explosionRadius, isPlayer ? bot2Layer : bot1Layer, penetration}.strike(damage, parent,
                                                                                                      force);
    if (dieFromExplosion) killOwnUnit();

    referencesManager->PlayAttackCameraShake();
    // Turns -1 into 0, the id of the main sound.
    referencesManager->PlayAttackAudio(std::max(attackSoundID, 0));
    if (ParticleSystem* effect = isPlayer && explosionParticlePlayer ? explosionParticlePlayer : explosionParticle)
        effect->play();
    if (bombParent) bombParent->setActive(false);
}

void WeaponExplosion::killOwnUnit() {
    BotMovement& unit = *referencesManager->botMovement;
    // When the explosion is itself part of the unit's death, the unit is already dead and its
    // death must not be handled twice.
    if (unit.isDead) return;
    // The point one unit ahead serves as the origin of the blow. DieAction is called separately,
    // since Die leaves it to its caller, and gets no killer.
    unit.Die(object().position() + object().forward(), force);
    if (unit.DieAction) unit.DieAction(nullptr);
}

void WeaponExplosion::StopEverything() {
    // Cancels a running wait first, or it would explode the charge a second time. A charge that
    // was never given a unit stays silent.
    stop("Explode_CR");
    if (!exploded && referencesManager) Explode();
}

void WeaponExplosion::ResetEverything() {
    if (bombParent) bombParent->setActive(true);
}

}  // namespace vexa
