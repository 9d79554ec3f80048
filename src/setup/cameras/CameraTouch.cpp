/*
 * Lets go only when the followed pointer lifts, not another one.
 */
#include "setup/cameras/CameraTouch.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(CameraTouch);

void CameraTouch::OnPointerUp(const PointerEvent& event) {
    if (finger_.is(event)) finger_ = {};
}

}  // namespace vexa
