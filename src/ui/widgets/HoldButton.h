// A control that reports when it is pressed and when it is let go, for actions that repeat while it is held.
#pragma once

#include "engine/ui/controls/Selectable.h"

namespace vexa {

class HoldButton final : public Selectable {
public:
    Event<> onPress, onRelease;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

}  // namespace vexa
