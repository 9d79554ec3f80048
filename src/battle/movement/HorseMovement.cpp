/*
 * Registers the cavalry driver, which adds only a charge time.
 */
#include "battle/movement/HorseMovement.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(HorseMovement);

}  // namespace vexa
