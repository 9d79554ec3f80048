#include "net/match/MultiplayerController.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(MultiplayerController);

}  // namespace vexa
