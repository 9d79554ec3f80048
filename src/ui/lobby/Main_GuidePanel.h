// The lobby's picture guide.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class Main_GuidePanel : public Component {
public:
    bool isShow = false;

    void Show() {}
};

}  // namespace vexa
