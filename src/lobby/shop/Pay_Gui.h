// The payment chooser.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Pay_Gui : public BaseManager {};

}  // namespace vexa
