// Raises `onClick` when it is pressed and released.
#pragma once

#include "engine/ui/controls/Selectable.h"

namespace vexa {

class Button final : public Selectable {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent&) override;
};

}  // namespace vexa
