// Marks the control that a hint speaks of. Its rectangle follows the control's, on any canvas and at any screen size;
// its children are a ring and a pointing hand.
#pragma once

#include "engine/scene/GameObject.h"

namespace vexa {

class Rect;

class GuidePointer : public Component {
public:
    Ref<Rect> target;
    /// Points up at the control, or from another side where the screen's edge would cut it off.
    Ref<GameObject> hand;

    void onLateUpdate() override;
};

}  // namespace vexa
