/*
 * Registers the chariot driver, whose behaviour is inherited or defined inline.
 */
#include "battle/movement/ChariotMovement.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(ChariotMovement);

}  // namespace vexa
