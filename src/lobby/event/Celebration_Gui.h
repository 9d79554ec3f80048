// The celebration event.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Celebration_Gui : public BaseManager {
public:
    void ReflashGoldBar() {}
};

}  // namespace vexa
