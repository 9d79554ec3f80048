#include "lobby/ranking/Rank_Gui.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Rank_Gui);

}  // namespace vexa
