// Tells a unit's animators how fast it really moves, as the parameter "Pace", so that legs and wheels match the
// ground whatever skills, slows and crowding do to its speed.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vexa {

class Animator;
class PathAgent;

class Gait : public Component {
public:
    void onCreate() override;
    void onEnable() override;
    void onFixedUpdate() override;

private:
    Ref<PathAgent> agent_;
    std::vector<Ref<Animator>> animators_;
    float pace_ = 0;
};

}  // namespace vexa
