// A choice among texts, made in a list that opens on a tap. It notifies on every change, also one made by code.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/Selectable.h"

namespace vexa {

class Button;
class Rect;
class Text;
class Toggle;

class Dropdown final : public Selectable {
public:
    std::vector<std::string> options;  // For content and for reading; code changes them with `setOptions`.
    int selected = 0;                  // For content; code uses `value` and `setValue`.
    Ref<Text> captionText;
    Ref<Button> popup;  // Inactive; covers the screen while the list is open, and closes it when tapped.
    Ref<Rect> list;
    Ref<Toggle> item;  // The inactive template of a row. Rows are named "Item 0", "Item 1" and so on.
    Event<int> onValueChanged;

    int value() const { return selected; }
    /// Clamped to the options.
    void setValue(int index);
    void setValueWithoutNotify(int index);
    /// Keeps the value if it is still in range, and does not notify.
    void setOptions(std::vector<std::string> texts);
    bool isOpen() const;
    void open();
    void close();

    void onCreate() override;
    void onDisable() override { close(); }
    void OnPointerClick(const PointerEvent&) override;

private:
    void addRow(int index);
    void placeList();

    std::vector<Ref<GameObject>> rows_;
};

}  // namespace vexa
