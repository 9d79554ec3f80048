// Keeps at most one of its toggles on, active or not; the old one is told before the new one. None need be on.
#pragma once

#include "engine/ui/Toggle.h"

namespace vexa {

class ToggleGroup final : public Component {
public:
    /// Whether pressing the toggle that is on turns it off. Otherwise it stays on and notifies again.
    bool allowSwitchOff = false;

    Toggle* activeToggle() const { return current_ && current_->isOn() ? current_.get() : nullptr; }
    void setAllTogglesOff() {
        if (current_) current_->setOn(false);
    }

private:
    friend class Toggle;
    Ref<Toggle> current_;
};

}  // namespace vexa
