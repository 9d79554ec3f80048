// The chat screen.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Chat_Gui : public CanvasHolder {
public:
    void Open() {}
    void Close() {}
};

}  // namespace vexa
