/*
 * Registers the tap relay as a component without listed fields.
 */
#include "setup/screens/TapManager.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(TapManager);

}  // namespace vexa
