// The data of the monthly medal track.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class MedalManager : public Component {
public:
    static int getRemainDay() { return 0; }
};

}  // namespace vexa
