// On the visible child of an aimed shot. The rules fly such a shot along a straight line; this lifts its looks into
// an arc that comes down where the target is, wherever that has walked meanwhile.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vexa {

class ShotArc : public Component {
public:
    /// The top of the arc, as a share of the distance.
    float rise = 0.1f;

    /// From where the shot is now. Without a target there is no arc.
    void begin(GameObject* target);
    /// Back onto the line, as after a hit.
    void end() { begin(nullptr); }

    void onCreate() override;
    void onLateUpdate() override;

private:
    Ref<GameObject> target_;
    Vec3 rest_{0}, start_{0};
    float travelled_ = 0, stride_ = 0;
};

}  // namespace vexa
