#include "lobby/shop/Pay_Gui.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Pay_Gui);

}  // namespace vexa
