// Tells a unit's animators how fast it really moves, as the parameter "Pace", so that legs and wheels match the
// ground whatever skills, slows and crowding do to its speed. It also holds the unit on its spot until a standing
// attack has played out.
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

    bool halts = true;  // Not for units that strike in passing.

private:
    Ref<PathAgent> agent_;
    std::vector<Ref<Animator>> animators_;
    float pace_ = 0;
};

}  // namespace vexa
