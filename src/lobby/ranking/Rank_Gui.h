// The rankings.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Rank_Gui : public BaseManager {};

}  // namespace vexa
