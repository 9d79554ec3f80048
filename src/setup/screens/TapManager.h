// Hears the taps on the battlefield while a battle runs. No rule acts on them.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace vexa {

class TapManager : public Component {
public:
    void Tap(const PointerEvent& event) { tapped(event); }

    Event<const PointerEvent&> tapped;
};

}  // namespace vexa
