// The chest opening screen.
#pragma once

#include <vector>

#include "net/protocol/Forward.h"
#include "ui/hub/BaseManager.h"

namespace vexa {

class BoxOpen_Gui : public CanvasHolder {
public:
    void OpenBox(const std::vector<pb::Prop>&) {}
};

}  // namespace vexa
