// The level select screen.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Level_Gui : public BaseManager {};

}  // namespace vexa
