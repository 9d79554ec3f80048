// The battlefields. A value from 1 to 5 is also a match room's map id, and its name that of the path graph.
#pragma once

#include "engine/core/Describe.h"

namespace vexa {

enum class LevelDesign { None, Forest, Icy, Island, Volcano, Arena, End };
VEXA_ENUM_NAMES(LevelDesign, None, Forest, Icy, Island, Volcano, Arena, End)

constexpr bool isBattlefield(LevelDesign design) {
    return design > LevelDesign::None && design < LevelDesign::End;
}

/// Forest stands in for anything that is no battlefield.
constexpr LevelDesign battlefieldOf(LevelDesign design) {
    return isBattlefield(design) ? design : LevelDesign::Forest;
}

}  // namespace vexa
