/*
 * Moves a rig by its joystick inside a box and restores its recorded start pose.
 */
#include "setup/cameras/PanningCamera.h"

#include <algorithm>

#include "engine/scene/Clock.h"

namespace vexa {

float ClampAngle(float angle, float min, float max) {
    const auto aroundZero = [](float degrees) { return degrees > 180 ? degrees - 360 : degrees; };
    // Near zero the angle is clamped as a signed one: with limits of -60 and 60, 280 becomes -80,
    // then -60, and returns as 300.
    const bool nearZero = angle < 90 || angle > 270;
    const float clamped = nearZero ? std::clamp(aroundZero(angle), aroundZero(min), aroundZero(max))
                                   : std::min(std::max(angle, min), max);
    return clamped < 0 ? clamped + 360 : clamped;
}

void PanningCamera::onUpdate() {
    if (!canPlay || !joystickMove->isDraging()) return;
    const Vec2 stick = normalized(joystickMove->GetInputDirection()) * joystickMove->GetInputValue();
    // The rig's rotation turns the step, so a pitched rig also climbs or sinks.
    const Vec3 step = object().rotation() * Vec3(stick.x, 0, stick.y) * speed * gameClock().delta();
    object().setPosition(glm::clamp(object().position() + step, minBounds, maxBounds));
}

void PanningCamera::InitValues() {
    startPos_ = object().position();
    startRot_ = object().rotation();
}

void PanningCamera::ResetEverything() {
    // Without a recorded pose, the present one becomes the start.
    if (!startPos_) InitValues();
    object().setPosition(*startPos_);
    object().setRotation(startRot_);
}

}  // namespace vexa
