// The gift-code screen.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class ConversionCode_Gui : public BaseManager {};

}  // namespace vexa
