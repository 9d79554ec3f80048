/*
 * Keeps the selected index within the options and builds the list's rows anew at each opening.
 * open() clones the template row once per option, shows the popup, then sizes and places the list;
 * close() destroys the rows and hides the popup again. Choosing a row, tapping the popup and
 * replacing the options all go through close().
 */
#include "engine/ui/controls/Dropdown.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"

namespace vexa {
namespace {

constexpr float tallestList = 320;
constexpr float listGap = 4;

}  // namespace

VEXA_COMPONENT(Dropdown, options, selected, captionText, popup, list, item);

void Dropdown::onCreate() {
    if (popup) popup->onClick.add([this] { close(); });
    setValueWithoutNotify(selected);
}

void Dropdown::setValueWithoutNotify(int index) {
    // With 3 options, 5 becomes 2. Without options the index is 0 and the caption is blank, so
    // `options` must not be indexed by it unchecked.
    selected = std::clamp(index, 0, std::max(0, int(options.size()) - 1));
    if (captionText) captionText->text = options.empty() ? "" : options[std::size_t(selected)];
}

void Dropdown::setValue(int index) {
    const int before = selected;
    setValueWithoutNotify(index);
    if (selected != before) onValueChanged(selected);
}

void Dropdown::setOptions(std::vector<std::string> texts) {
    // Closed first, because the open rows refer to the old options by index.
    close();
    options = std::move(texts);
    setValueWithoutNotify(selected);
}

bool Dropdown::isOpen() const {
    return popup && popup->object().activeSelf();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (usable()) open();
}

void Dropdown::open() {
    if (isOpen() || options.empty()) return;
    for (int i = 0; i < int(options.size()); ++i) addRow(i);
    popup->object().setActive(true);
    placeList();
    // Comes after placeList(), since what is in view depends on the list's final height.
    if (auto* scroll = list->object().get<ScrollRect>()) scroll->reveal(*rows_[std::size_t(selected)], true);
}

void Dropdown::addRow(int index) {
    GameObject& row = instantiate(item->object(), item->object().parent());
    row.name = "Item " + std::to_string(index);
    for (Text* label : row.getAllInChildren<Text>()) label->text = options[std::size_t(index)];
    auto& toggle = row.require<Toggle>();
    toggle.setOnWithoutNotify(index == selected);
    // The new state is ignored: any change of a row's toggle counts as choosing it. Closing first
    // lets listeners of the dropdown find it closed.
    toggle.onValueChanged.add([this, index](bool) {
        close();
        setValue(index);
    });
    row.setActive(true);
    rows_.emplace_back(row);
}

/// Under the control, or over it where the screen ends.
void Dropdown::placeList() {
    const Rect& own = Rect::of(object());
    Rect& rows = Rect::of(*item->object().parent());
    list->rebuild();
    // What the list needs around its viewport. A list of 200 with a viewport of 190 has a frame of
    // 10, so rows of 500 ask for 510 and get 320.
    const float frame = list->height() - Rect::of(*rows.object().parent()).height();
    const float height = std::min(rows.height() + frame, tallestList);
    // Compares screen pixels with scaled units: at scale 2, a list of 320 needs (320 + 4) * 2 =
    // 648 pixels beneath the control.
    const bool below = own.onScreen().min.y >= (height + listGap) * object().scale().y;

    // The pivot is the edge next to the control, so the list extends away from it.
    list->pivot = Vec2(0.5f, below ? 1 : 0);
    list->resize({own.width(), height});
    const Vec2 edge = own.area().at({0.5f, below ? 0 : 1}) + Vec2(0, below ? -listGap : listGap);
    list->object().setPosition(object().toWorld({edge, 0}));
}

void Dropdown::close() {
    // Emptied before anything is destroyed, so a nested close() finds no rows.
    for (const auto& row : std::exchange(rows_, {})) {
        if (row) row->destroy();
    }
    if (popup) popup->object().setActive(false);
}

}  // namespace vexa
