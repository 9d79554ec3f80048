// The bar of unit cards on the set-up screen. It is locked in place, so its button only clicks.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class Button;

class TopPanel_Manager : public Component {
public:
    Ref<Button> topPanel_Btn;

    void onStart() override;
};

}  // namespace vexa
