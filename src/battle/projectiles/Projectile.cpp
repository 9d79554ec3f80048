/*
 * Holds the state and the tests that the kinds of shot build on. A flight ends in `Stop`, reached
 * by a named timer or by a sequence, and hiding the object runs `onDisable`, which drops the
 * target, timers and tweens. `InitBot` must come before contacts are judged, since it sets the
 * side, the layer and the shooter.
 */
#include "battle/projectiles/Projectile.h"

#include "battle/projectiles/ShotArc.h"
#include "battle/skills/BotSkill.h"
#include "battle/weapons/Strikes.h"
#include "engine/scene/Tween.h"

namespace vexa {
namespace {

constexpr int redWeaponLayer = 10, blueWeaponLayer = 11;

}  // namespace

void Projectile::onCreate() {
    collider_ = object().require<Collider>();
    arc_ = object().getInChildren<ShotArc>();
}

void Projectile::onDisable() {
    stoped = true;
    target = nullptr;
    cancelAllInvokes();
    killTweens(object());
}

void Projectile::InitStats(float newDamage, float newSpeed, float newForce, int newPenetration) {
    damage = newDamage;
    speed = newSpeed;
    force = newForce;
    penetration = newPenetration;
}

void Projectile::InitBot(GameObject& unit, bool blueSide) {
    thisParent = unit;
    shooterSkills_ = unit.get<BotSkill>();
    isPlayer = blueSide;
    object().setLayer(isPlayer ? blueWeaponLayer : redWeaponLayer);
}

void Projectile::stopIn(float delay) {
    // A hit can end the battle and so take this shot back before it gets here.
    if (running()) invoke("Stop", delay, [this] { Stop(); });
}

Sequence Projectile::DelayStop(float delay) {
    co_await seconds(delay);
    Stop();
}

// Needs a target, so callers test for one first. A unit without a "BoxCenter" is aimed at by its
// own position.
Vec3 Projectile::aimPoint() const {
    const GameObject* middle = target->find("BoxCenter");
    return middle ? middle->position() : target->position();
}

bool Projectile::isAstray() const {
    return object().position().y <= 0 || (target && !target->active());
}

void Projectile::advance(float distance) {
    object().setPosition(object().position() + object().forward() * distance);
}

// `InitBot` puts shots on the two weapon layers, so ruling these out keeps shots from ending on
// each other.
bool Projectile::isObstacle(const Collider& other) {
    const int layer = other.object().layer();
    return !isBody(other) && layer != redWeaponLayer && layer != blueWeaponLayer;
}

bool Projectile::isFriend(const Collider& other) const {
    return thisParent && other.object().layer() == thisParent->layer();
}

}  // namespace vexa
