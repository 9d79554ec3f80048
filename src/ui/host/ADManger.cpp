#include "ui/host/ADManger.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(ADManger);

}  // namespace vexa
