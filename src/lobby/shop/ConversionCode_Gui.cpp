#include "lobby/shop/ConversionCode_Gui.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(ConversionCode_Gui);

}  // namespace vexa
