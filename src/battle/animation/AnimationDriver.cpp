/*
 * Passes a unit's state on to its animators. Animate runs down the rest between attacks, then
 * calls the derived class's apply only if the state differs from the last one applied. Speeds and
 * the resting flag go to body and crew alike through setEverywhere.
 */
#include "battle/animation/AnimationDriver.h"

#include "battle/animation/AnimationHash.h"
#include "battle/unit/BotMovement.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Clock.h"

namespace vexa {
namespace {

constexpr float timeBetween_attackID = 1;

}  // namespace

void AnimationDriver::onCreate() {
    unit_ = object().require<BotMovement>();
    body();
}

Animator& AnimationDriver::body() const {
    // Looked up on first use, so the speed setters also work before onCreate has run.
    if (!thisAnimator) thisAnimator = object().require<Animator>();
    return *thisAnimator;
}

void AnimationDriver::Animate() {
    // Comes before the early return, since the rest must run down while the state stays the same.
    passRest();
    const MovementState state = unit_->currentMovementState;
    if (state == lastMovementState) return;
    apply(state);
    lastMovementState = state;
}

void AnimationDriver::InitializeAtackSpeed(float attackSpeed) {
    attackSpeed_ = attackSpeed;
    setEverywhere(AnimationHash::ATTACK_SPEED, attackSpeed);
}

void AnimationDriver::InitializeMovementSpeed(float movementSpeed) {
    setEverywhere(AnimationHash::MOVEMENT_SPEED, movementSpeed);
}

void AnimationDriver::rest() {
    restLeft_ = restTime;
    // With a restTime of 0 this writes false, and passRest has nothing to count.
    setEverywhere(AnimationHash::RESTING, restLeft_ > 0);
}

void AnimationDriver::passRest() {
    if (restLeft_ <= 0) return;
    // Scaled by the attack speed: a restTime of 1 at speed 2 is over after half a second of game
    // time.
    restLeft_ -= gameClock().delta() * attackSpeed_;
    if (restLeft_ <= 0) setEverywhere(AnimationHash::RESTING, false);
}

void AnimationDriver::setEverywhere(ParameterId id, float value) {
    body().setFloat(id, value);
    for (const auto& member : crew()) member->setFloat(id, value);
}

void AnimationDriver::ResetEverything() {
    const auto reset = [](Animator& animator) {
        animator.setEnabled(true);
        animator.rebind();
    };
    reset(body());
    for (const auto& member : crew()) reset(*member);
    forgetState();
}

// An animator that starts afresh is idle, so whatever state comes next has to be applied to it.
void AnimationDriver::forgetState() {
    lastMovementState = MovementState::IDLE;
    // Far enough back that the next refreshAttackBand is not held off by the one-second limit.
    lastTime_attackID = longAgo;
}

void AnimationDriver::DisableAnimators() {
    body().setEnabled(false);
}

void AnimationDriver::refreshAttackBand(std::span<const Ref<Animator>> animators) {
    const float now = gameClock().now();
    if (now - lastTime_attackID < timeBetween_attackID) return;
    lastTime_attackID = now;
    const int band = unit_->GetAttackID();
    // A negative band leaves the animators with the attack they had.
    if (band < 0) return;
    for (const auto& animator : animators) animator->setInteger(AnimationHash::ATTACK_ID, band);
}

void AnimationDriver::playDeath() {
    body().setBool(AnimationHash::MOVE, false);
    body().setTrigger(AnimationHash::DIE);
}

void AnimationDriver::setGait(Animator& animator, MovementState state) {
    const bool moving = state == MovementState::RUN || state == MovementState::MOVE_FORWARD;
    animator.setBool(AnimationHash::MOVE, moving);
    // Speed is written only while moving, so a halt keeps the last gait.
    if (moving) animator.setInteger(AnimationHash::SPEED, state == MovementState::RUN ? 0 : 1);
}

}  // namespace vexa
