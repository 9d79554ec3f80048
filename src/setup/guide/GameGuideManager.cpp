#include "setup/guide/GameGuideManager.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(GameGuideManager);

}  // namespace vexa
