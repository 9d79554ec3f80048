// A panel over its screen that a tap on its backdrop or on its close button puts away.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class Button;

class Popup : public Component {
public:
    Ref<Button> backdrop, close;

    void onCreate() override;
};

}  // namespace vexa
