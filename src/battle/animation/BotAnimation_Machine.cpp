#include "battle/animation/BotAnimation_Machine.h"

#include "battle/animation/AnimationHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(BotAnimation_Machine, humanAnimator);

void BotAnimation_Machine::apply(MovementState state) {
    if (state == MovementState::FLY) return;
    // The crew stops too, or it would go on firing the wreck while that sinks.
    const bool attacking = state == MovementState::ATTACK;
    if (attacking) refreshAttackBand(crew());
    setGait(body(), state);
    setGait(*humanAnimator, state);
    humanAnimator->setBool(AnimationHash::ATTACK, attacking);
    if (state == MovementState::DEAD) playDeath();
}

void BotAnimation_Machine::AttackMachine() {
    body().setBool(AnimationHash::MOVE, false);
    body().setTrigger(AnimationHash::ATTACK);
}

}  // namespace vexa
