// The mail screen.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Email_Gui : public CanvasHolder {
public:
    void Open() {}
    void Close() {}
};

}  // namespace vexa
