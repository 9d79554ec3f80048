/*
 * Turns a click into `onClick`, provided the control is usable at that moment.
 */
#include "engine/ui/controls/Button.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent&) {
    if (usable()) onClick();
}

}  // namespace vexa
