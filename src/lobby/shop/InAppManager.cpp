#include "lobby/shop/InAppManager.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(InAppManager);

}  // namespace vexa
