// A control that is on or off: a checkbox, a switch, a tab. It notifies on every change, also one made by code.
#pragma once

#include "engine/ui/controls/Selectable.h"

namespace vexa {

class ToggleGroup;

class Toggle final : public Selectable {
public:
    bool on = false;             // For content; code uses `isOn` and `setOn`.
    Ref<ToggleGroup> group;      // By default that of the parent object, if it has one.
    Ref<GameObject> graphic;     // Active while on.
    Ref<GameObject> offGraphic;  // Active while off.
    Event<bool> onValueChanged;

    bool isOn() const { return on; }
    void setOn(bool value);
    void setOnWithoutNotify(bool value);

    void onCreate() override;
    void OnPointerClick(const PointerEvent&) override;

private:
    ToggleGroup* usedGroup() const;
    void change(bool value, bool notify);
    void showState();
};

}  // namespace vexa
