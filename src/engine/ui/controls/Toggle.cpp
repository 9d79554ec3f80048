/*
 * Holds an on or off state, shows it through two objects, and lets turning one toggle on turn off
 * its group's former one. Both setters go through change(), which differs only in whether it
 * notifies.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/controls/ToggleGroup.h"

namespace vexa {

VEXA_COMPONENT(Toggle, on, group, graphic, offGraphic);
VEXA_COMPONENT(ToggleGroup);

ToggleGroup* Toggle::usedGroup() const {
    if (group) return group;
    return object().parent() ? object().parent()->get<ToggleGroup>() : nullptr;
}

void Toggle::onCreate() {
    if (ToggleGroup* members = usedGroup(); members && on) {
        // If several members start on, the first one created claims the group, and later ones go
        // off without notifying.
        if (!members->activeToggle()) members->current_ = this;
        on = members->current_ == this;
    }
    showState();
}

void Toggle::setOn(bool value) {
    change(value, true);
}

void Toggle::setOnWithoutNotify(bool value) {
    change(value, false);
}

void Toggle::change(bool value, bool notify) {
    if (on == value) return;
    on = value;
    showState();
    if (ToggleGroup* members = usedGroup(); members && on) {
        // The group points to the new toggle before the old one goes off, so the old one's
        // listeners already find the new choice.
        Toggle* old = std::exchange(members->current_, this);
        if (old && old != this) old->change(false, notify);
    }
    // The old toggle's listener may have chosen yet another one.
    if (notify && on == value) onValueChanged(value);
}

void Toggle::showState() {
    if (graphic) graphic->setActive(on);
    if (offGraphic) offGraphic->setActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!usable()) return;
    // A tap cannot turn off a grouped toggle, but it is reported again, which lets a dropdown
    // close when its selected row is tapped.
    if (on && usedGroup()) return onValueChanged(true);
    setOn(!on);
}

}  // namespace vexa
