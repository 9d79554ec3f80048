/*
 * Lists the toast component's three fields for the engine and adds no behaviour.
 */
#include "lobby/shop/ToastCustom_Gui.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace vexa {

VEXA_COMPONENT(ToastCustom_Gui, toastMessage_Txt, toastShop, toastShopCanvasGroup);

}  // namespace vexa
