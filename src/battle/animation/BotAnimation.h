// Animates a unit that has a single animator. It is the only driver that knows flight.
#pragma once

#include "battle/animation/AnimationDriver.h"

namespace vexa {

class BotAnimation : public AnimationDriver {
public:
    void Animate() override;
    void DisableAnimators() override {}
    /// For skills that have an attack clip of their own.
    void setAttackId(int id);

private:
    void apply(MovementState state) override;
};

}  // namespace vexa
