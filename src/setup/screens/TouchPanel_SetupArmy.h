// The invisible touch area over the battlefield during set-up. One finger places or removes units; two fingers, or the
// mouse wheel, zoom the camera.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "setup/cameras/Finger.h"

namespace vexa {

class Camera_SetupArmy;
class Level_Manager;

class TouchPanel_SetupArmy : public Component, public PointerHandler {
public:
    Ref<Level_Manager> levelManager;
    Ref<Camera_SetupArmy> cameraSetupArmy;
    /// From a change of the fingers' distance to a zoom amount, and the largest amount of one step.
    float speed = 1, maxDiff = 10;
    /// From the wheel's axis to a zoom amount.
    float pcZoomSpeed = 10;

    // The tutorial blocks gestures, and waits for the next zoom or placement with an action that runs once.
    bool blockPutArmy = false, blockZoom = false;
    Action tutorialStep_Zoom, tutorialStep_PutArmy;

    void onStart() override;
    void onUpdate() override;

    void OnDrag(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;

private:
    Sequence DelayFirstTouch(Vec2 position);
    void StopDelay();
    void CheckTutorialStep_Zoom() { runOnce(tutorialStep_Zoom); }
    void CheckTutorialStep_PutArmy() { runOnce(tutorialStep_PutArmy); }
    void touch(Vec2 position, bool isFirst);
    void zoom(float amount);
    void setInside(const PointerEvent& event, bool inside);

    Finger first_, second_;
    Vec2 firstAt_{0}, secondAt_{0};
    bool isDelay_ = false;
    bool inside_ = false;
    bool wheelZooms_ = false;
};

}  // namespace vexa
