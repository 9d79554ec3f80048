/*
 * Turns animation events into shots, sounds and a reloaded look, and the touch of a menu weapon
 * into a flinch. `onCreate` finds the shared pools and managers by tag; after that the clips drive
 * everything by event name, and `thisCharacter` decides the pool, aim height, speed and sound.
 */
#include "battle/projectiles/BotMovement_Menu.h"

#include "battle/effects/Particles_Manager.h"
#include "battle/pools/BasicPoolManager.h"
#include "battle/projectiles/Projectile.h"
#include "battle/sound/AudioBattleManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace vexa {

VEXA_COMPONENT(BotMovement_Menu, thisCharacter, startPos, target, reloadTransform, soundDistance);

namespace {

constexpr ParameterId getHit{"GetHit"};
constexpr float arrowAimHeight = 3, arrowSpeed = 30;
constexpr float bulletAimHeight = 1.5f, bulletSpeed = 50;

}  // namespace

void BotMovement_Menu::onCreate() {
    audioManager = world().findWithTag<AudioBattleManager>("AudioBattleManager");
    poolManager_Bullet = world().findWithTag<BasicPoolManager>("PoolManager_BulletPistol");
    poolManager_ArrowBow = world().findWithTag<BasicPoolManager>("PoolManager_ArrowBow");
    particles_Manager = world().findWithTag<Particles_Manager>("Particles_Manager");
}

void BotMovement_Menu::onAnimationEvent(const AnimationEvent& event) {
    if (event.name == "AnimationEvent_AttackRanged") AnimationEvent_AttackRanged();
    if (event.name == "AnimationEvent_Reload") AnimationEvent_Reload();
}

void BotMovement_Menu::AnimationEvent_AttackRanged() {
    if (thisCharacter == MenuCharacter::ARCHER) {
        shoot(*poolManager_ArrowBow, arrowAimHeight, arrowSpeed, false);
        // Hidden as the shot leaves and shown again by `AnimationEvent_Reload`, so the clip needs
        // both events in turn.
        if (reloadTransform) reloadTransform->setActive(false);
        playSound(AudioBattleType::ARROW);
    } else if (thisCharacter == MenuCharacter::MUSKETEER) {
        shoot(*poolManager_Bullet, bulletAimHeight, bulletSpeed, true);
        particles_Manager->PlayPistolParticle(*startPos);
        playSound(AudioBattleType::MUSKET);
    }
}

void BotMovement_Menu::shoot(BasicPoolManager& pool, float aimHeight, float speed, bool blueSide) {
    const Vec3 from = startPos->position();
    Projectile& shot = pool.Trigger(from, lookRotation(target->position() + axis::up * aimHeight - from), 1, false);
    shot.InitStats(0, speed, 0);
    shot.InitBot(object(), blueSide);
    shot.Begin();
}

void BotMovement_Menu::AnimationEvent_Reload() {
    if (reloadTransform) reloadTransform->setActive(true);
}

void BotMovement_Menu::onTriggerEnter(Collider& other) {
    if (other.object().tag != "WeaponMenu") return;
    // The two shooting kinds flinch without this sound.
    if (thisCharacter == MenuCharacter::SHIELD_MAN || thisCharacter == MenuCharacter::AXE_MAN)
        playSound(AudioBattleType::SWORD);
    object().require<Animator>().setTrigger(getHit);
}

void BotMovement_Menu::playSound(AudioBattleType type) {
    // The offset runs along a fixed axis, not the character's facing, so turning the character
    // does not move its sounds.
    if (audioManager) audioManager->play(type, object().position() + axis::forward * soundDistance);
}

}  // namespace vexa
