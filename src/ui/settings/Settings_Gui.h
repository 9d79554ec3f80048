// The settings.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Settings_Gui : public BaseManager {};

}  // namespace vexa
