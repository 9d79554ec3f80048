// The free battle camera: a joystick flies it along its view, and dragging turns it.
#pragma once

#include "setup/cameras/PanningCamera.h"

namespace vexa {

class Camera_Best : public PanningCamera {
public:
    /// Degrees of turn for a pixel of drag.
    float rotateSpeed = 1;

    void Rotate(float amount_x, float amount_y);
};

}  // namespace vexa
