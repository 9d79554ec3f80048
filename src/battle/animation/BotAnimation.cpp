/*
 * Writes gait, attack and flight to the single animator of a unit, and keeps its attack band up to
 * date for as long as it attacks.
 */
#include "battle/animation/BotAnimation.h"

#include "battle/animation/AnimationHash.h"
#include "battle/unit/BotMovement.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(BotAnimation);

void BotAnimation::Animate() {
    AnimationDriver::Animate();
    // Runs after the base has updated lastMovementState, so the band is set in the very frame the
    // attack begins.
    if (lastMovementState == MovementState::ATTACK) refreshAttackBand({&thisAnimator, 1});
}

void BotAnimation::apply(MovementState state) {
    if (state == MovementState::DEAD) return;  // A ragdoll shows its death.
    setGait(body(), state);
    body().setBool(AnimationHash::ATTACK, state == MovementState::ATTACK);
    if (unit_->canFly) body().setBool(AnimationHash::FLY, state == MovementState::FLY);
}

void BotAnimation::setAttackId(int id) {
    body().setInteger(AnimationHash::SKILL_ATTACK_ID, id);
}

}  // namespace vexa
