// What kind of battle is being played.
#pragma once

#include "engine/core/Describe.h"

namespace vexa {

/// `Custom` is the sandbox, in which the player sets up both halves.
enum class GameMode { None, Levels, Custom, Multiplayer, Tutorial };
VEXA_ENUM_NAMES(GameMode, None, Levels, Custom, Multiplayer, Tutorial)

}  // namespace vexa
