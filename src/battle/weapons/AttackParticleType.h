// The effect that a melee weapon shows where its blow lands.
#pragma once

#include "engine/core/Describe.h"

namespace vexa {

enum class AttackParticleType { NOTHING, GIANT };
VEXA_ENUM_NAMES(AttackParticleType, NOTHING, GIANT)

}  // namespace vexa
