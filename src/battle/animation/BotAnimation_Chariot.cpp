/*
 * Drives a vehicle's body and its crew separately: the body follows the movement, while a timed
 * sequence sets the crew attacking one by one.
 */
#include "battle/animation/BotAnimation_Chariot.h"

#include "battle/animation/AnimationHash.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(BotAnimation_Chariot, humanAnimators, minAttackDelay, maxAttackDelay);

void BotAnimation_Chariot::apply(MovementState state) {
    switch (state) {
        case MovementState::IDLE:
            setGait(body(), state);
            stop("HumanAttackDelay");
            return holdFire();
        case MovementState::ATTACK:
            refreshAttackBand(crew());
            // Set directly, because setGait counts ATTACK as standing and would stop the wheels.
            body().setBool(AnimationHash::MOVE, true);
            return restart("HumanAttackDelay", HumanAttackDelay());
        case MovementState::RUN:
        case MovementState::MOVE_FORWARD: setGait(body(), state); return holdFire();
        case MovementState::DEAD: return playDeath();
        case MovementState::FLY: return;
    }
}

void BotAnimation_Chariot::holdFire() {
    for (const auto& member : humanAnimators) member->setBool(AnimationHash::ATTACK, false);
}

Sequence BotAnimation_Chariot::HumanAttackDelay() {
    for (const auto& member : humanAnimators) {
        // The waits add up: with the default range of 0 to 0.5 seconds, the third member starts at
        // most 1.5 seconds in.
        co_await seconds(rulesRandom().range(minAttackDelay, maxAttackDelay));
        member->setBool(AnimationHash::ATTACK, true);
    }
}

void BotAnimation_Chariot::ResetEverything() {
    // Stopped first, or a pending wait could set a freshly reset member attacking.
    stop("HumanAttackDelay");
    AnimationDriver::ResetEverything();
}

}  // namespace vexa
