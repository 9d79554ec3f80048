#include "lobby/chests/BoxManager.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(BoxManager);

}  // namespace vexa
