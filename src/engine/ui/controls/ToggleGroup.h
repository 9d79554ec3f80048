// Keeps at most one of its toggles on, active or not; the old one is told before the new one. None need be on.
// Pressing the toggle that is on leaves it on, and it notifies again.
#pragma once

#include "engine/ui/controls/Toggle.h"

namespace vexa {

class ToggleGroup final : public Component {
public:
    Toggle* activeToggle() const { return current_ && current_->isOn() ? current_.get() : nullptr; }

private:
    friend class Toggle;
    Ref<Toggle> current_;
};

}  // namespace vexa
