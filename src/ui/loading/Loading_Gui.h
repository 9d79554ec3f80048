// The overlay that covers the lobby during start-up and while a returning player's data arrives.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Loading_Gui : public BaseManager {
public:
    /// How long the hub's start-up waits before it closes the screens, in seconds.
    float Loading_Delay = 0;
};

}  // namespace vexa
