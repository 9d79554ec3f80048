// Drives infantry, machines and flyers: they close in on the target and halt once it is within reach.
#pragma once

#include "battle/movement/BasicMovement.h"

namespace vexa {

class HumanMovement : public BasicMovement {
public:
    void Initialize(float run, float walk, float turnRate) override;
    void Move(MovementState currentMovementState, BotMovement& target) override;

    bool isStationary = false;  // Never leaves its place.
};

}  // namespace vexa
