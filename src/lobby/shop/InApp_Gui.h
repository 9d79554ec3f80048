// The shop.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Text;

class InApp_Gui : public BaseManager {
public:
    Ref<Text> consumables_Txt;
    Ref<GameObject> MessagePanel;
};

}  // namespace vexa
