#include "lobby/signin/Sign_Gui.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Sign_Gui);

}  // namespace vexa
