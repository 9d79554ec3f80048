// What a unit is doing. The state machine chooses it; the movement and animation drivers act on it.
#pragma once

#include "engine/core/Describe.h"

namespace vexa {

enum class MovementState { IDLE, RUN, ATTACK, MOVE_FORWARD, DEAD, FLY };
VEXA_ENUM_NAMES(MovementState, IDLE, RUN, ATTACK, MOVE_FORWARD, DEAD, FLY)

}  // namespace vexa
