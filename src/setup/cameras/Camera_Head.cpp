/*
 * Turns the mount on the unit by the joystick, then lets the camera chase the mount's world pose
 * in the late update, after the turn.
 */
#include "setup/cameras/Camera_Head.h"

#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"
#include "setup/cameras/PanningCamera.h"

namespace vexa {

VEXA_COMPONENT(Camera_Head, joystick, rotateSpeed, speed1, speed2);

void Camera_Head::Init(GameObject& mount) {
    target = mount;
    object().setPosition(mount.position());
    object().setRotation(mount.rotation());
}

void Camera_Head::onUpdate() {
    constexpr float maxTurn = 20;
    if (!canPlay || !target || !joystick->isDraging()) return;
    const Vec2 stick = normalized(joystick->GetInputDirection()) * joystick->GetInputValue();
    const Vec3 step = Vec3(-stick.y, stick.x, 0) * rotateSpeed * gameClock().delta();
    const Vec3 turned = toEuler(target->localRotation() * fromEuler(step));
    // Both angles stay within 20 degrees of the mount's zero pose; 335 counts as -25 and comes out
    // as 340.
    target->setLocalEuler({ClampAngle(turned.x, -maxTurn, maxTurn), ClampAngle(turned.y, -maxTurn, maxTurn), 0});
}

void Camera_Head::onLateUpdate() {
    if (!target) return;
    // Following does not depend on canPlay, and the speeds cap how far the camera gets in a frame.
    object().setPosition(moveTowards(object().position(), target->position(), speed1 * gameClock().delta()));
    object().setRotation(rotateTowards(object().rotation(), target->rotation(), speed2 * gameClock().delta()));
}

}  // namespace vexa
