#include "ui/lobby/Main_Gui.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Main_Gui);

}  // namespace vexa
