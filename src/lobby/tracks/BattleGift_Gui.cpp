#include "lobby/tracks/BattleGift_Gui.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(BattleGift_Gui);

}  // namespace vexa
