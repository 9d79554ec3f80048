// The matching screen, shown by activating its object.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class MultiplayerConnect_Gui : public CanvasHolder {
public:
    void CancelPressed() {}
};

}  // namespace vexa
