// What the set-up camera and the free battle camera share: a joystick moves the rig inside a box, and the rig can go
// back to where it started.
#pragma once

#include <optional>

#include "engine/core/Describe.h"
#include "engine/scene/GameObject.h"
#include "setup/cameras/Joystick_Single.h"

namespace vexa {

/// Clamps an angle given in 0..360 to a range that may straddle 0.
float ClampAngle(float angle, float min, float max);

class PanningCamera : public Component {
public:
    Ref<Joystick_Single> joystickMove;
    Vec3 maxBounds{0}, minBounds{0};
    /// In world units a second, at full deflection.
    float speed = 1;
    VEXA_FIELDS(PanningCamera, joystickMove, maxBounds, minBounds, speed);

    bool canPlay = false;

    void onUpdate() override;
    /// Records the present pose as the start pose.
    void InitValues();
    void ResetEverything();

private:
    std::optional<Vec3> startPos_;
    Quat startRot_ = noRotation;
};

}  // namespace vexa
