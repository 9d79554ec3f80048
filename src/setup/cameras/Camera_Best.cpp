/*
 * Turns the free camera by a drag while it may be played, keeping pitch within 60 degrees of level
 * and roll at zero.
 */
#include "setup/cameras/Camera_Best.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Camera_Best, rotateSpeed);

void Camera_Best::Rotate(float amount_x, float amount_y) {
    constexpr float maxPitch = 60;
    if (!canPlay) return;
    const Vec3 turned = toEuler(object().rotation() * fromEuler(Vec3(-amount_y, amount_x, 0) * rotateSpeed));
    object().setEuler({ClampAngle(turned.x, -maxPitch, maxPitch), turned.y, 0});
}

}  // namespace vexa
