/*
 * Aims once in `Begin` and then just advances; a hit does not set `stoped` itself but schedules
 * `Stop`, while the timer from `Begin` covers a miss.
 */
#include "battle/projectiles/Bullet.h"

#include "battle/unit/BotMovement.h"
#include "battle/weapons/Strikes.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Bullet);

void Bullet::Begin() {
    if (target) object().lookAt(aimPoint());
    EnableCollider(true);
    stoped = false;
    stopIn(longestFlight);
}

void Bullet::onUpdate() {
    if (stoped) return;
    if (isAstray()) return Stop();
    advance(speed * gameClock().delta());
}

void Bullet::onTriggerEnter(Collider& other) {
    // Bodies count unless friendly, other colliders only as obstacles, so weapons are flown
    // through.
    if (stoped || (isBody(other) ? isFriend(other) : !isObstacle(other))) return;
    if (BotMovement* enemy = livingEnemy(other, isPlayer)) enemy->ReceiveDamage(damage, thisParent, force, true);
    stopIn(stopDelay);
}

}  // namespace vexa
