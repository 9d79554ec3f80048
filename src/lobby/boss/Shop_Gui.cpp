#include "lobby/boss/Shop_Gui.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Shop_Gui);

}  // namespace vexa
