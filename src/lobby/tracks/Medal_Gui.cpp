#include "lobby/tracks/Medal_Gui.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Medal_Gui);

}  // namespace vexa
