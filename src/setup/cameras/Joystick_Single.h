// An on-screen thumb stick whose handle follows one finger within the base's radius. On the Steam build the stick is
// invisible and the arrow keys move it.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerHandler.h"
#include "setup/cameras/Finger.h"

namespace vexa {

class Rect;

class Joystick_Single : public Component, public PointerHandler {
public:
    bool ARROW_MODE_ENABLED = true;
    /// The base, and the handle, which is a child at its centre.
    Ref<Rect> joystick_trans;
    Ref<GameObject> handlerTrans;
    /// Shown in the stick's place when the arrow keys move it.
    Ref<GameObject> keysHint;
    /// The tutorial's: runs once, at the next drag.
    Action tutorialStep;

    void onStart() override;
    void onUpdate() override;

    bool isDraging() const { return finger_.down(); }
    /// The deflection, 0 to 1.
    float GetInputValue() const { return clamp01(glm::length(deflection_)); }
    /// To the right and up; not normalised.
    Vec2 GetInputDirection() const { return deflection_; }
    void Reset();

    void OnDrag(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void deflect(Vec2 radii);
    void follow(const PointerEvent& event);
    Sequence JoystickOrigin();

    Finger finger_;
    Vec2 deflection_{0};  // In radii of the base, so that it holds at any screen size.
};

}  // namespace vexa
