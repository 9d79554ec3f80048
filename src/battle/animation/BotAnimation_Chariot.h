// Animates a vehicle that keeps rolling while its crew attack, one joining after the other.
#pragma once

#include <vector>

#include "battle/animation/AnimationDriver.h"

namespace vexa {

class BotAnimation_Chariot : public AnimationDriver {
public:
    void ResetEverything() override;

    std::vector<Ref<Animator>> humanAnimators;  // In the order in which they start attacking.
    float minAttackDelay = 0, maxAttackDelay = 0.5f;

private:
    void apply(MovementState state) override;
    std::span<const Ref<Animator>> crew() const override { return humanAnimators; }
    void holdFire();
    Sequence HumanAttackDelay();
};

}  // namespace vexa
