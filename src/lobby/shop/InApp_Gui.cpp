#include "lobby/shop/InApp_Gui.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(InApp_Gui);

}  // namespace vexa
