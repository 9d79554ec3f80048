// Animates a war machine and the one man who works it. His attack clip fires the machine.
#pragma once

#include "battle/animation/AnimationDriver.h"

namespace vexa {

class BotAnimation_Machine : public AnimationDriver {
public:
    void AttackMachine();

    Ref<Animator> humanAnimator;

private:
    void apply(MovementState state) override;
    std::span<const Ref<Animator>> crew() const override { return {&humanAnimator, 1}; }
};

}  // namespace vexa
