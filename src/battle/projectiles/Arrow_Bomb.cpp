/*
 * Moves the ball along its nose each frame, turning it to the target first, until a touch or the
 * timer set in `Begin` calls `Explode`. `stoped` lets just the first of these through. The blast
 * is dealt at once and the ball hidden, but the object stays active for `explosionTime` until
 * `DelayStop` ends the flight.
 */
#include "battle/projectiles/Arrow_Bomb.h"

#include "battle/sound/AudioBattleManager.h"
#include "battle/unit/AllReferencesManager.h"
#include "battle/weapons/Strikes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Arrow_Bomb, explosionRadius, explosionTime, bot1Layer, bot2Layer, explosionParticle, bombParent,
               audioType);

void Arrow_Bomb::Begin() {
    EnableCollider(true);
    stoped = false;
    bombParent->setActive(true);
    invoke("Explode", longestFlight, [this] { Explode(); });
}

void Arrow_Bomb::onUpdate() {
    if (stoped) return;
    // At or below height 0, or once the target is inactive, it keeps its last heading and flies
    // on.
    if (target && !isAstray()) object().lookAt(aimPoint());
    advance(speed * gameClock().delta());
}

void Arrow_Bomb::onTriggerEnter(Collider& other) {
    if (isObstacle(other) || livingEnemy(other, isPlayer)) Explode();
}

void Arrow_Bomb::Explode() {
    if (std::exchange(stoped, true)) return;
    cancelInvoke("Explode");
    EnableCollider(false);
    const Vec3 position = object().position();
    Blast{position, explosionRadius, isPlayer ? bot2Layer : bot1Layer, penetration}.strike(damage, thisParent, force);

    if (explosionParticle) explosionParticle->play();
    AudioBattleManager* sounds = AllReferencesManager::AUDIO_BATTLE_MANAGER;
    if (sounds && audioType == AudioBattleType::FIRE_EXPLOSION) sounds->PlayAudio_FireExplosion(position);
    bombParent->setActive(false);
    start("DelayStop", DelayStop(explosionTime));
}

}  // namespace vexa
