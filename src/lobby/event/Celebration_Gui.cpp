#include "lobby/event/Celebration_Gui.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Celebration_Gui);

}  // namespace vexa
