// The animator parameters that the game's code writes. A unit's controller must offer them under these names.
#pragma once

#include "engine/animation/ParameterId.h"

namespace vexa::AnimationHash {

inline constexpr ParameterId DIE{"Die"};
inline constexpr ParameterId MOVE{"Move"};
inline constexpr ParameterId ATTACK{"Attack"};  // A trigger on a machine's body, else a bool.
inline constexpr ParameterId SPEED{"Speed"};    // 0 runs, 1 walks.
inline constexpr ParameterId RANDOM_ATTACK_ID{"RandomAttackID"};
inline constexpr ParameterId RANDOM_DEATH_ID{"RandomDeathID"};
inline constexpr ParameterId ATTACK_ID{"AttackID"};        // The band that the target's distance falls in.
inline constexpr ParameterId SKILL_ATTACK_ID{"attackID"};  // 2 asks for a skill's second attack.
inline constexpr ParameterId RESTING{"Resting"};           // Between two attacks.
inline constexpr ParameterId FLY{"Fly"};
inline constexpr ParameterId FLY_ATTACK{"Fly Attack"};
inline constexpr ParameterId ATTACK_SPEED{"AttackSpeedMultiplier"};
inline constexpr ParameterId MOVEMENT_SPEED{"MovementSpeedMultiplier"};

}  // namespace vexa::AnimationHash
