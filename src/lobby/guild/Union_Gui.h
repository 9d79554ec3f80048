// The guild screen.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Union_Gui : public BaseManager {
public:
    void RefeshUI() {}
};

}  // namespace vexa
