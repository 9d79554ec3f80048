// A fixed stock of hidden ground markers, which the battle's reset hides again.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vexa {

class CrossPoolManager : public Component {
public:
    Ref<GameObject> cross;
    int startNumber = 0;

    std::vector<Ref<GameObject>> list;

    void onCreate() override;
    void ResetEverything();
};

}  // namespace vexa
