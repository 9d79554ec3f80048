// The lobby's main screen.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Main_Gui : public BaseManager {};

}  // namespace vexa
