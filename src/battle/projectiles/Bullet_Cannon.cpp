/*
 * Gives a rigid body its starting velocity and then reacts to collisions instead of moving it.
 * `Begin` arms the collider and a timer; contact ends the drawn arc and hurts a living enemy, and
 * the ground either sets off the skill blast or starts `DelayStop`. `Stop` makes the body harmless
 * and shrinks it until `ResetEverything` hides it.
 */
#include "battle/projectiles/Bullet_Cannon.h"

#include "battle/movement/CustomGravity.h"
#include "battle/projectiles/ShotArc.h"
#include "battle/skills/BotSkill.h"
#include "battle/skills/SkillEffectManager.h"
#include "battle/unit/AllReferencesManager.h"
#include "battle/unit/BotMovement.h"
#include "battle/weapons/Strikes.h"
#include "data/records/Army.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Tween.h"

namespace vexa {

VEXA_COMPONENT(Bullet_Cannon, isCannon, delayStopTime, bot1Layer, bot2Layer, landingParticle);

namespace {

constexpr int groundLayer = 12;
constexpr float longestThrow = 3;
/// A long shaft must clear its launcher before it can hit.
constexpr float shaftArmingTime = 0.1f;
constexpr float lowestHeight = -50;
constexpr float restTime = 2, shrinkTime = 0.5f;
constexpr float effectTime = 2;
constexpr float catapultBlastRadius = 4, blastRadius = 7;
constexpr int blastCapacity = 15;

bool isKind(const BotSkill* skills, Army kind) {
    return skills && skills->ArmyEnum == kind;
}

void stopEffect(const GameObject& where, SkillEffect effect) {
    if (SkillEffectManager* effects = AllReferencesManager::SKILL_EFFECT_MANAGER) effects->stop(where, effect);
}

/// Afresh, even if the pooled object still shows it from its last flight.
void showEffect(GameObject& where, SkillEffect effect) {
    stopEffect(where, effect);
    if (SkillEffectManager* effects = AllReferencesManager::SKILL_EFFECT_MANAGER)
        effects->play(where, effect, effectTime);
}

}  // namespace

void Bullet_Cannon::onCreate() {
    Projectile::onCreate();
    thisRB = object().require<Rigidbody>();
    extraGravity_ = object().get<CustomGravity>();
    // The collider's shape decides the handling: a ball can hit from launch and keeps its collider
    // at rest, while anything else is treated as a shaft.
    isBall_ = object().get<SphereCollider>() != nullptr;
    setExtraGravity(false);
}

void Bullet_Cannon::onDisable() {
    Projectile::onDisable();
    setExtraGravity(false);
}

void Bullet_Cannon::Begin() {
    // Runs beside the landing's `DelayStop`, and the earlier one ends the flight. With the default
    // delay of 2, a landing after 0.5 seconds stops at 2.5, but one after 1.5 seconds stops at 3.
    stopIn(longestThrow);
    EnableCollider(isBall_);
    if (!isBall_) invoke("setColliderTrue", shaftArmingTime, [this] { setColliderTrue(); });
    stoped = fellOff_ = false;
    if (target) object().lookAt(isCannon ? target->position() : aimPoint());
    thisRB->isKinematic = false;
    thisRB->velocity = object().forward() * speed;
    if (arc_) arc_->begin(target);

    if (!isCannon) return;
    if (isKind(shooterSkills_, Army::Catapult)) showEffect(looks(), SkillEffect::Bullet_Catapult_fire);
    if (isKind(shooterSkills_, Army::Trebuchet)) showEffect(looks(), SkillEffect::Bullet_Catapult_fire2);
}

void Bullet_Cannon::onUpdate() {
    // `fellOff_` lets this start one delay per flight rather than one on each frame spent below
    // the limit.
    if (!stoped && object().position().y < lowestHeight && !std::exchange(fellOff_, true))
        start("DelayStop", DelayStop(delayStopTime));
}

void Bullet_Cannon::onCollisionEnter(Collider& other) {
    if (stoped) return;
    if (arc_) arc_->end();
    if (isCannon) setExtraGravity(true);
    if (BotMovement* enemy = livingEnemy(other, isPlayer)) enemy->ReceiveDamage(damage, thisParent, force, false);
    if (other.object().layer() != groundLayer) return;

    if (isCannon && shooterSkills_ && shooterSkills_->CanSkill(0)) {
        skillBlast();
    } else {
        if (landingParticle && !landingParticle->isPlaying()) landingParticle->play();
        start("DelayStop", DelayStop(delayStopTime));
    }
}

void Bullet_Cannon::skillBlast() {
    // `onDisable` clears the target and the timers but not the side, damage, force or shooter,
    // which the blast still needs.
    ResetEverything();
    // Any kind but the catapult gets the second pair of effects and the radius of 7 instead of 4.
    const bool catapult = isKind(shooterSkills_, Army::Catapult);
    stopEffect(looks(), catapult ? SkillEffect::Bullet_Catapult_fire : SkillEffect::Bullet_Catapult_fire2);
    showEffect(object(), catapult ? SkillEffect::FireStone_Explosion : SkillEffect::FireStone_Explosion2);
    const Blast blast{object().position(), catapult ? catapultBlastRadius : blastRadius,
                      isPlayer ? bot2Layer : bot1Layer, blastCapacity};
    blast.strike(damage, thisParent, force);
}

void Bullet_Cannon::Stop() {
    cancelInvoke("Stop");
    stop("DelayStop");
    stoped = true;
    // A ball skips this and can lie on the ground, as `stoped` already mutes its contacts. A shaft
    // still moving at speed 1 or more stays with physics.
    if (!isBall_) {
        EnableCollider(false);
        // Without its collider a shaft that has landed would drop through the ground.
        thisRB->isKinematic = length(thisRB->velocity) < 1;
    }
    // The object stays in use for 2 + 0.5 = 2.5 seconds after `Stop`. If it is hidden sooner,
    // `onDisable` kills this tween.
    tweenScale(object(), Vec3(0), shrinkTime).delay(restTime).ease(Ease::Linear).onComplete([this] {
        ResetEverything();
    });
}

void Bullet_Cannon::setExtraGravity(bool on) {
    if (extraGravity_) extraGravity_->setEnabled(on);
}

GameObject& Bullet_Cannon::looks() const {
    return arc_ ? arc_->object() : object();
}

}  // namespace vexa
