#include "net/match/MultiplayerConnect_Gui.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(MultiplayerConnect_Gui);

}  // namespace vexa
