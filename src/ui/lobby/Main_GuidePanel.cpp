#include "ui/lobby/Main_GuidePanel.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Main_GuidePanel);

}  // namespace vexa
