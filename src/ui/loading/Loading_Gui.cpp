/*
 * Registers the overlay with its delay; it adds no behaviour.
 */
#include "ui/loading/Loading_Gui.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Loading_Gui, Loading_Delay);

}  // namespace vexa
