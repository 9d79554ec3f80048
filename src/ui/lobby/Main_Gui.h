// The lobby's main screen.
#pragma once

#include <vector>

#include "net/protocol/Forward.h"
#include "ui/hub/BaseManager.h"

namespace vexa {

class Main_Gui : public BaseManager {
public:
    void RefeshUI() {}
    void RefeshUI(const pb::PlayerInfo&) {}
    void RefeshBox() {}
};

}  // namespace vexa
