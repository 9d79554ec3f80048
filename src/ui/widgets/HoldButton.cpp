/*
 * Reports a press only while the control is usable but a release regardless, so onRelease can
 * arrive without an onPress before it.
 */
#include "ui/widgets/HoldButton.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(HoldButton);

void HoldButton::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (usable()) onPress();
}

void HoldButton::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    onRelease();
}

}  // namespace vexa
