// A player's profile.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class PlayerInfo_Gui : public BaseManager {};

}  // namespace vexa
