// The monthly medal track.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Medal_Gui : public BaseManager {};

}  // namespace vexa
