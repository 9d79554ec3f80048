// Drives cavalry: every blow starts a charge of three seconds.
#pragma once

#include "battle/movement/ChargingMovement.h"

namespace vexa {

class HorseMovement : public ChargingMovement {
public:
    HorseMovement() : ChargingMovement(3) {}
};

}  // namespace vexa
