#include "lobby/boss/Shop_Manager.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Shop_Manager);

}  // namespace vexa
