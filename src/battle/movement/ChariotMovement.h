// Drives a chariot: ramming an enemy starts a charge of five seconds, and it turns only along its path.
#pragma once

#include "battle/movement/ChargingMovement.h"

namespace vexa {

class ChariotMovement : public ChargingMovement {
public:
    ChariotMovement() : ChargingMovement(5) {}

    void RotateToTarget(Vec3 /*targetEnemyPos*/) override {}
};

}  // namespace vexa
