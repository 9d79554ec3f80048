// The widgets of the two toasts. Their fades belong to the hub: see `Ui_Manager::OpenToast` and `OpenToastShop`.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Text;

class ToastCustom_Gui : public BaseManager {
public:
    Ref<Text> toastMessage_Txt;
    /// On a canvas of its own, since it shows while this one is off.
    Ref<GameObject> toastShop;
    Ref<CanvasGroup> toastShopCanvasGroup;
};

}  // namespace vexa
