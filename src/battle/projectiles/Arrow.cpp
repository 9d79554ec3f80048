/*
 * Flies a shot step by step and deals its damage on contact. Begin fixes the direction and the
 * axis of the dip, onFixedUpdate moves the shot, and onTriggerEnter decides what it strikes.
 */
#include "battle/projectiles/Arrow.h"

#include "battle/projectiles/ShotArc.h"
#include "battle/skills/BotSkill.h"
#include "battle/unit/BotMovement.h"
#include "battle/weapons/Strikes.h"
#include "data/records/Army.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Arrow, rotateSpeed, isMultiTarget, isLookat);

namespace {

/// The share of its speed and its dip that an unguided arrow covers in each step.
constexpr float stepShare = 0.05f;

}  // namespace

void Arrow::Begin() {
    if (target && !isLookat) object().lookAt(aimPoint());
    // The level axis across the flight, taken after lookAt because it depends on the new heading.
    rotateDir = -normalized(cross(object().forward(), axis::up));
    if (arc_) arc_->begin(target);
    EnableCollider(true);
    stoped = false;
    // Limits the flight of a shot that meets nothing.
    stopIn(longestFlight);
}

bool Arrow::fliesStraight() const {
    // Without a known shooter the shot dips like the rest.
    if (!shooterSkills_) return false;
    const Army kind = shooterSkills_->ArmyEnum;
    return kind == Army::Archer || kind == Army::Sentinel || kind == Army::Chariot || kind == Army::Crossbow ||
           kind == Army::Ninja;
}

void Arrow::onFixedUpdate() {
    if (stoped) return;
    if (isAstray()) return advance(speed * stepShare);
    if (fliesStraight()) return advance(speed * gameClock().delta());
    advance(speed * stepShare);
    // At rotateSpeed 40 the nose tips by 2 per step, after the move, so the new heading counts
    // from the next step.
    object().setRotation(fromEuler(rotateDir * (rotateSpeed * stepShare)) * object().rotation());
}

void Arrow::onTriggerEnter(Collider& other) {
    if (stoped) return;
    if (isObstacle(other)) return stopIn(stopDelay);
    // Friends and the dead don't stop a shot; it flies on through them.
    BotMovement* enemy = isFriend(other) ? nullptr : livingEnemy(other, isPlayer);
    if (!enemy) return;
    const bool isArrow = object().name.find("Shuriken") == std::string::npos;
    enemy->ReceiveDamage(damage, thisParent, force, isArrow);
    // A multi-target shot keeps going and can hurt further enemies.
    if (!isMultiTarget) stopIn(stopDelay);
}

}  // namespace vexa
