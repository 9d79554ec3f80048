// Keeps a unit's path agent aimed at a moving target, or at a fixed point while it has none.
#pragma once

#include "engine/scene/GameObject.h"

namespace vexa {

class PathAgent;

class DestinationSetter : public Component {
public:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    Ref<GameObject> target;  // The unit itself counts as none.
    Vec3 targetPos{0};

private:
    Ref<PathAgent> agent_;
};

}  // namespace vexa
