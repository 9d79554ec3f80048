// The pause screen: go on, surrender, or leave for the lobby.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Button;

class Pause_Gui : public BaseManager {
public:
    Ref<Button> resume_Btn, surrender_Btn, menu_Btn;

    void onStart() override;
};

}  // namespace vexa
