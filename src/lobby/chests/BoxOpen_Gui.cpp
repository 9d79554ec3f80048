#include "lobby/chests/BoxOpen_Gui.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(BoxOpen_Gui);

}  // namespace vexa
