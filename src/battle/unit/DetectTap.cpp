/*
 * Follows one pointer from press to release and reports a tap if no drag event came between.
 */
#include "battle/unit/DetectTap.h"

#include "engine/scene/ComponentType.h"
#include "setup/screens/TapManager.h"

namespace vexa {

VEXA_COMPONENT(DetectTap, tapManager);

void DetectTap::OnPointerDown(const PointerEvent& event) {
    if (!dragFingerID) dragFingerID = event.pointerId;
}

void DetectTap::OnDrag(const PointerEvent& event) {
    if (dragFingerID == event.pointerId) isDraging = true;
}

void DetectTap::OnPointerUp(const PointerEvent& event) {
    // Other fingers are ignored throughout, so lifting a second one neither taps nor frees the
    // slot held by the first.
    if (dragFingerID != event.pointerId) return;
    if (!isDraging && tapManager) tapManager->Tap(event);
    dragFingerID.reset();
    isDraging = false;
}

}  // namespace vexa
