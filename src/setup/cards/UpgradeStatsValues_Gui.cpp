#include "setup/cards/UpgradeStatsValues_Gui.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(UpgradeStatsValues_Gui);

}  // namespace vexa
