// The camera rig of the set-up: a level rig that slides over the field, with the camera proper as a child that zooms.
#pragma once

#include "setup/cameras/PanningCamera.h"

namespace vexa {

class Camera_SetupArmy : public PanningCamera {
public:
    Ref<GameObject> cameraTrans;
    /// The heights between which the camera may zoom.
    float maxZoomY = 0, minZoomY = 0;
    /// The camera's local position without any zoom.
    Vec3 cameraStartPos{0};

    void ResetCameraPosition() { cameraTrans->setLocalPosition(cameraStartPos); }
    /// Moves the camera forward by `amount`. A step that would leave the band of heights is refused whole.
    void Zoom(float amount);
};

}  // namespace vexa
