// The gift-code popup. It sends what was typed and stays open; the server's answer comes in the dialog.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Button;
class InputField;

class ConversionCode_Gui : public BaseManager {
public:
    Ref<Button> ok_Btn, close_Btn;
    Ref<InputField> conversion_Txt;

    void onStart() override;

private:
    void redeem();
};

}  // namespace vexa
