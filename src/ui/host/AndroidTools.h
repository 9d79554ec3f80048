// The bridge to the phone's host.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class AndroidTools : public Component {
public:
    static void Back() {}
};

}  // namespace vexa
