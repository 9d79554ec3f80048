#include "lobby/profile/PlayerInfo_Gui.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(PlayerInfo_Gui);

}  // namespace vexa
