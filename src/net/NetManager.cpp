#include "net/NetManager.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(NetManager);

}  // namespace vexa
