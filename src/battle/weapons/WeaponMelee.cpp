/*
 * Deals melee damage through a trigger volume that is switched on for a swing. InitBot supplies
 * the owner and side, Attack opens the volume, and each living enemy that enters it is struck
 * until the penetration is used up. The volume then closes until the next Attack; ResetWeapon
 * closes it early.
 */
#include "battle/weapons/WeaponMelee.h"

#include "battle/effects/Particles_Manager.h"
#include "battle/unit/AllReferencesManager.h"
#include "battle/unit/BotMovement.h"
#include "battle/weapons/Strikes.h"
#include "battle/weapons/WeaponSideEffects.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(WeaponMelee, attackSoundID, damage, penetration, force);

namespace {

constexpr float groundBlowHeight = 0.2f;

}  // namespace

void WeaponMelee::onCreate() {
    // The volume starts closed, so that touching an enemy outside a swing does no harm.
    coll = object().get<Collider>();
    ResetWeapon();
}

void WeaponMelee::InitStats(float newDamage, int newPenetration, float newForce) {
    damage = newDamage;
    penetration = newPenetration;
    force = newForce;
}

void WeaponMelee::InitBot(AllReferencesManager& hub, GameObject& unit, bool blueSide, AttackParticleType particleType,
                          bool audioFromAnimationEvents) {
    referencesManager = hub;
    parent = unit;
    isPlayer = blueSide;
    attackParticleType = particleType;
    playAudioFromAnimationEvents = audioFromAnimationEvents;
    weaponSideEffects = object().get<WeaponSideEffects>();
    if (weaponSideEffects) weaponSideEffects->InitBot(isPlayer);
    // The last battle may have ended in the middle of a swing.
    ResetWeapon();
}

void WeaponMelee::Attack() {
    // The count belongs to one swing, so each attack gets its full penetration back.
    countPene = 0;
    // A swing that was cut short left the volume on, and would not strike those already inside.
    ResetWeapon();
    if (coll) coll->setEnabled(true);
    if (weaponSideEffects) weaponSideEffects->DoSideEffects_OnStart();
}

void WeaponMelee::ResetWeapon() {
    if (coll) coll->setEnabled(false);
}

void WeaponMelee::onTriggerEnter(Collider& other) {
    // Contacts before InitBot are ignored, as there is no owner to name as the source of the
    // damage.
    BotMovement* enemy = parent ? livingEnemy(other, isPlayer) : nullptr;
    if (!enemy) return;
    enemy->ReceiveDamage(damage, parent, force, false);
    // Counts enemies touched, even if ReceiveDamage drops the hit, as it does for a flying unit. A
    // penetration of 3 closes the volume at the third enemy; 0 or 1 closes it at the first.
    if (++countPene >= penetration) ResetWeapon();
    // Sounds once per enemy struck, unless the animation's events trigger the sound instead.
    if (!playAudioFromAnimationEvents) PlayAttackAudio();
}

void WeaponMelee::PlayAttackAudio() {
    referencesManager->PlayAttackAudio(std::max(attackSoundID, 0));
}

void WeaponMelee::PlayAttackParticle() {
    Particles_Manager* particles = AllReferencesManager::PARTICLES_MANAGER;
    if (attackParticleType != AttackParticleType::GIANT || !particles) return;
    // Takes the weapon's place on the ground plane but a fixed height, so the effect appears near
    // the ground however high the weapon is held.
    particles->PlayGiantParticle({object().position().x, groundBlowHeight, object().position().z});
}

}  // namespace vexa
