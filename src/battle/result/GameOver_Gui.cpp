#include "battle/result/GameOver_Gui.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(GameOver_Gui, thisRect, resultsRect);

}  // namespace vexa
