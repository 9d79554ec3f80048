// The screen of the boss-unit shop, whose rules are Shop_Manager's. Nothing in the lobby leads to it.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Button;
class Text;

class Shop_Gui : public BaseManager {
public:
    Ref<GameObject> buyPanel, infoBossPanel;
    Ref<Button> next_Btn, previous_Btn, buy_Btn, infoBoss_Btn, infoBossBack_Btn, back_Btn;
    Ref<Text> consumables_Txt, price_Txt;

    void onStart() override;
    void Show() override;
};

}  // namespace vexa
