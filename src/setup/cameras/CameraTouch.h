// Tells whether a finger rests on a panel. It follows the first one that goes down.
#pragma once

#include "engine/scene/Component.h"
#include "setup/cameras/Finger.h"

namespace vexa {

class CameraTouch : public Component, public PointerHandler {
public:
    bool isTouching() const { return finger_.down(); }

    void OnPointerDown(const PointerEvent& event) override { finger_.take(event); }
    void OnPointerUp(const PointerEvent& event) override;

private:
    Finger finger_;
};

}  // namespace vexa
