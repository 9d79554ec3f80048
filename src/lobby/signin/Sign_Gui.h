// The daily sign-in.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Sign_Gui : public BaseManager {};

}  // namespace vexa
