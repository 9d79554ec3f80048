#include "lobby/guild/Union_Gui.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Union_Gui);

}  // namespace vexa
