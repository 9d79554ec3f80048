// The base of the controls. It gives its object, and all below it, a pressed and a disabled look.
#pragma once

#include "engine/core/Describe.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace vexa {

/// `press` shrinks and darkens, `tint` only darkens; both turn grey when not interactable.
enum class Feedback { press, tint, none };
VEXA_ENUM_NAMES(Feedback, press, tint, none)

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    Feedback feedback = Feedback::press;
    VEXA_FIELDS(Selectable, interactable, feedback);

    /// Running and interactable, and no canvas group above forbids it.
    bool usable() const;
    bool pressed() const { return presses_ > 0 && hovers_ > 0 && usable(); }

    void OnPointerEnter(const PointerEvent&) override { ++hovers_; }
    void OnPointerExit(const PointerEvent&) override { --hovers_; }
    void OnPointerDown(const PointerEvent&) override { ++presses_; }
    void OnPointerUp(const PointerEvent&) override { --presses_; }

private:
    int presses_ = 0, hovers_ = 0;
};

}  // namespace vexa
