// The login screen.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Login_Gui : public BaseManager {};

}  // namespace vexa
