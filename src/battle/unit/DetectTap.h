// On a part of the interface: tells the tap manager of a pointer that goes down and up again without dragging.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace vexa {

class TapManager;

class DetectTap : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Ref<TapManager> tapManager;

private:
    std::optional<int> dragFingerID;  // Only the first pointer counts.
    bool isDraging = false;
};

}  // namespace vexa
