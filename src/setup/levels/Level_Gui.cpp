#include "setup/levels/Level_Gui.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Level_Gui);

}  // namespace vexa
