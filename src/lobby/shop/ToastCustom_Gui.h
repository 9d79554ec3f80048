// The toasts.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Text;

class ToastCustom_Gui : public BaseManager {
public:
    Ref<Text> toastMessage_Txt;
    Ref<GameObject> toastShop;
    Ref<CanvasGroup> toastShopCanvasGroup;
};

}  // namespace vexa
