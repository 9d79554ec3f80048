/*
 * Wires the three pause buttons once, at start; each click looks the hub up through `uiHub()`, so
 * this screen holds no pointer to it.
 */
#include "setup/screens/Pause_Gui.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/controls/Button.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/widgets/Bindings.h"

namespace vexa {

VEXA_COMPONENT(Pause_Gui, resume_Btn, surrender_Btn, menu_Btn);

void Pause_Gui::onStart() {
    bindClick(*resume_Btn, [] { uiHub().Resume(); });
    bindClick(*surrender_Btn, [] { uiHub().Surrender(); });
    bindClick(*menu_Btn, [] { uiHub().MainMenu(); });
}

}  // namespace vexa
