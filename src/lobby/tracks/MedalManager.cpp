#include "lobby/tracks/MedalManager.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(MedalManager);

}  // namespace vexa
