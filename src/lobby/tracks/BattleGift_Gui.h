// The rank-reward track.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class BattleGift_Gui : public BaseManager {};

}  // namespace vexa
