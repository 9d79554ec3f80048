// How a battle ended, told from the local player's point of view.
#pragma once

#include "engine/core/Describe.h"

namespace vexa {

enum class BattleResult { Win, Draw, Defeat };
VEXA_ENUM_NAMES(BattleResult, Win, Draw, Defeat)

}  // namespace vexa
