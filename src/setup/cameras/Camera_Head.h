// The camera that rides on a unit. The joystick turns the mount point on the unit, and the camera follows that point.
#pragma once

#include "engine/scene/GameObject.h"

namespace vexa {

class Joystick_Single;

class Camera_Head : public Component {
public:
    Ref<Joystick_Single> joystick;
    /// Degrees a second at full deflection.
    float rotateSpeed = 1;
    /// How fast the camera follows, in world units and in degrees a second.
    float speed1 = 0, speed2 = 0;

    bool canPlay = false;
    Ref<GameObject> target;

    /// Mounts the camera on that point, at once.
    void Init(GameObject& mount);
    void onUpdate() override;
    void onLateUpdate() override;
};

}  // namespace vexa
