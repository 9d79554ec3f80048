/*
 * Gives the panel's button, where there is one, a click handler that does nothing more.
 */
#include "ui/hub/TopPanel_Manager.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/controls/Button.h"
#include "ui/widgets/Bindings.h"

namespace vexa {

VEXA_COMPONENT(TopPanel_Manager, topPanel_Btn);

void TopPanel_Manager::onStart() {
    if (topPanel_Btn) bindClick(*topPanel_Btn, [] {});
}

}  // namespace vexa
