#include "lobby/shop/ToastCustom_Gui.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(ToastCustom_Gui);

}  // namespace vexa
