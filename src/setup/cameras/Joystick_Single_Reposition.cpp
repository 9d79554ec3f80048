/*
 * Passes the drag of the followed finger on to the free camera, which decides whether it may turn;
 * other fingers are ignored.
 */
#include "setup/cameras/Joystick_Single_Reposition.h"

#include "engine/scene/ComponentType.h"
#include "setup/cameras/Camera_Best.h"

namespace vexa {

VEXA_COMPONENT(Joystick_Single_Reposition, cameraBest);

void Joystick_Single_Reposition::OnDrag(const PointerEvent& event) {
    if (finger_.is(event)) cameraBest->Rotate(event.delta.x, event.delta.y);
}

void Joystick_Single_Reposition::OnPointerUp(const PointerEvent& event) {
    if (finger_.is(event)) Reset();
}

}  // namespace vexa
