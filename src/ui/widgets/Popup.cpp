/*
 * Wires the backdrop and the close button to one shared handler that deactivates the popup's own
 * object.
 */
#include "ui/widgets/Popup.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/controls/Button.h"
#include "ui/widgets/Bindings.h"

namespace vexa {

VEXA_COMPONENT(Popup, backdrop, close);

void Popup::onCreate() {
    for (Button* button : {&*backdrop, &*close}) bindBack(*button, [this] { object().setActive(false); });
}

}  // namespace vexa
