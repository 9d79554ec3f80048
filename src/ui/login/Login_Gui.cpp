#include "ui/login/Login_Gui.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Login_Gui);

}  // namespace vexa
