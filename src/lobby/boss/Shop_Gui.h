// The boss-unit shop.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Text;

class Shop_Gui : public BaseManager {
public:
    Ref<Text> consumables_Txt;
    Ref<GameObject> infoBossPanel;
};

}  // namespace vexa
