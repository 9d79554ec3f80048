/*
 * Connects the buttons of a shop panel to the hub and its shop manager, and refreshes the
 * consumables texts whenever the panel is shown.
 */
#include "lobby/boss/Shop_Gui.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "lobby/boss/Shop_Manager.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/widgets/Bindings.h"

namespace vexa {

VEXA_COMPONENT(Shop_Gui, buyPanel, infoBossPanel, next_Btn, previous_Btn, buy_Btn, infoBoss_Btn, infoBossBack_Btn,
               back_Btn, consumables_Txt, price_Txt);

void Shop_Gui::onStart() {
    // The handlers look the hub up at each click, so its shop manager need not exist yet when this
    // runs. The buttons must, as they are dereferenced here.
    bindClick(*next_Btn, [] { uiHub().shop_Manager->ChooseNext(); });
    bindClick(*previous_Btn, [] { uiHub().shop_Manager->ChoosePrevious(); });
    buy_Btn->onClick.add([] { uiHub().shop_Manager->BuyPlayer(); });
    bindClick(*infoBoss_Btn, [] { uiHub().OpenInfoBossPanel(); });
    bindBack(*infoBossBack_Btn, [] { uiHub().CloseInfoBossPanel(); });
    bindBack(*back_Btn, [this] { Close(); });
}

void Shop_Gui::Show() {
    BaseManager::Show();
    uiHub().SetConsumablesTexts();
}

}  // namespace vexa
