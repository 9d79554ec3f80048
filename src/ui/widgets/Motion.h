// A little life for a picture or a panel, set in content: it may spin, throb, sway, and pop in whenever it is shown.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vexa {

class Motion : public Component {
public:
    /// Degrees a second.
    float spin = 0;
    /// The share by which the scale swings, and the seconds of one swing.
    float throb = 0, period = 1.6f;
    /// How far it swings from its place, to either side, in the same rhythm.
    Vec2 sway{0};
    /// The seconds in which it springs from `popFrom` to its full size, after `delay`. From above 1 it is
    /// stamped down, and hidden until then.
    float pop = 0, popFrom = 0.8f, delay = 0;

    void onEnable() override;
    void onUpdate() override;

private:
    void apply();

    float age_ = 0;
    Vec2 swayed_{0};
};

}  // namespace vexa
