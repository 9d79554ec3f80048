// The chest opening screen.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class BoxOpen_Gui : public CanvasHolder {};

}  // namespace vexa
