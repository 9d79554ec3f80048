// The kind of an attack's sound, as unit templates and bombs name it.
#pragma once

#include "engine/core/Describe.h"

namespace vexa {

enum class AudioBattleType {
    NOTHING,
    SWORD,
    ARROW,
    CANNON,
    CATAPULT,
    MUSKET,
    GIANT,
    GENERIC,
    BALLISTA,
    EXPLOSION,
    MACHINE_GUN,
    FIRE_BALL,
    FIRE_EXPLOSION,
    HWACHA
};
VEXA_ENUM_NAMES(AudioBattleType, NOTHING, SWORD, ARROW, CANNON, CATAPULT, MUSKET, GIANT, GENERIC, BALLISTA, EXPLOSION,
                MACHINE_GUN, FIRE_BALL, FIRE_EXPLOSION, HWACHA)

}  // namespace vexa
