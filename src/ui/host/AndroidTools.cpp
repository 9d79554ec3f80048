#include "ui/host/AndroidTools.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(AndroidTools);

}  // namespace vexa
