// Keeps its object at a fixed offset from another one.
#pragma once

#include "engine/scene/GameObject.h"

namespace vexa {

class AucherOther : public Component {
public:
    Ref<GameObject> AutherObj;
    Vec3 CorrectionVector3{0};

    void onUpdate() override;
};

}  // namespace vexa
