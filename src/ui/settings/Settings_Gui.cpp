#include "ui/settings/Settings_Gui.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Settings_Gui);

}  // namespace vexa
