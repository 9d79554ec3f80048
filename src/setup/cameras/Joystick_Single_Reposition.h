// An invisible area over the battle: dragging one finger on it turns the free camera.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "setup/cameras/Finger.h"

namespace vexa {

class Camera_Best;

class Joystick_Single_Reposition : public Component, public PointerHandler {
public:
    Ref<Camera_Best> cameraBest;

    bool isDraging() const { return finger_.down(); }
    void Reset() { finger_ = {}; }
    void onDisable() override { Reset(); }

    void OnDrag(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override { finger_.take(event); }
    void OnPointerUp(const PointerEvent& event) override;

private:
    Finger finger_;
};

}  // namespace vexa
