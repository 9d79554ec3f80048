// On every skill effect's template: makes a copy follow the object that it is shown on.
#pragma once

#include "engine/scene/GameObject.h"

namespace vexa {

class BotSkillEffect : public Component {
public:
    void follow(GameObject& target);
    void onLateUpdate() override;

    /// The copy becomes a child of what it follows, and so also turns with it.
    bool isRotate = false;

private:
    Ref<GameObject> bot;
};

}  // namespace vexa
