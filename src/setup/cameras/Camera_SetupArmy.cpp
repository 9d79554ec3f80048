/*
 * Zooms along the view and judges the step by its new height, which must lie strictly between the
 * two limits.
 */
#include "setup/cameras/Camera_SetupArmy.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Camera_SetupArmy, cameraTrans, maxZoomY, minZoomY, cameraStartPos);

void Camera_SetupArmy::Zoom(float amount) {
    const Vec3 target = cameraTrans->position() + cameraTrans->forward() * amount;
    if (target.y > minZoomY && target.y < maxZoomY) cameraTrans->setPosition(target);
}

}  // namespace vexa
