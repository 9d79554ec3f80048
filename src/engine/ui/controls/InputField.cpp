/*
 * Edits text held as code points in `value_`, while the input method's unfinished text stays apart
 * in `composing_` and appears only in the label. Typing, erasing and setText() change the value
 * through edit(), which moves the caret, refreshes the label and then notifies. The focus is a
 * single reference in the UiSystem, so one field at most holds it. While a field does,
 * whileFocused() runs after the layout to keep the caret in view.
 */
#include "engine/ui/controls/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Input.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/text/Utf8.h"

namespace vexa {
namespace {

constexpr double blinkPeriod = 1;
constexpr float caretRoom = 2;

}  // namespace

VEXA_COMPONENT(InputField, label, placeholder, caret, characterLimit, multiLine, content);

void InputField::onCreate() {
    // Typed characters that look like markup must appear as they are.
    label->markup = false;
    label->wrap = multiLine;
    label->overflow = Overflow::visible;
    show();
}

std::string InputField::text() const {
    return encodeUtf8(value_);
}

void InputField::setText(std::string_view text) {
    std::u32string value = accepted(text, 0);
    const int end = int(value.size());
    // Compared after filtering, so text that comes out the same neither notifies nor moves the
    // caret.
    if (value != value_) edit(std::move(value), end);
}

bool InputField::focused() const {
    return ui().focusedField() == this;
}

void InputField::focus() {
    if (focused()) return;
    // The other field ends its editing first, so its `onEndEdit` listeners run while no field has
    // the focus.
    if (InputField* other = ui().focusedField()) other->blur();
    ui().focused_ = this;
    moveCaret(int(value_.size()));
}

void InputField::blur() {
    if (!focused()) return;
    // Cleared first: show() hides the caret only without focus, and a blur() from within a
    // listener then returns at once.
    ui().focused_ = nullptr;
    input().textRequest.active = false;
    composing_.clear();
    if (!label) return;
    show();
    onEndEdit(text());
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (!usable()) return;
    // Measured before focus(), which may run another field's listeners and which puts the caret at
    // the end.
    const int tapped = label->characterAt(label->object().toLocal({event.position, 0}));
    focus();
    moveCaret(tapped);
}

void InputField::receive(const TextInput& input) {
    composing_ = input.composing ? decodeUtf8(input.text) : U"";
    if (!input.composing) insert(input.text);
    // Needed even after insert(), which returns early when nothing is accepted and would leave the
    // old composing text in the label.
    show();
}

void InputField::receive(const KeyInput& input) {
    // While the input method is composing, the keys are its own.
    if (!input.down || !composing_.empty()) return;
    // With the caret at 2 in "abc", Backspace erases index 1 and leaves the caret at 1, while
    // Delete erases index 2 and leaves it at 2. Backspace at the start asks for -1 and is ignored.
    const auto erase = [this](int index) {
        if (index < 0 || index >= int(value_.size())) return;
        edit(std::u32string(value_).erase(std::size_t(index), 1), index);
    };
    switch (input.key) {
        case Key::Backspace: return erase(caretIndex_ - 1);
        case Key::Delete: return erase(caretIndex_);
        case Key::Left: return moveCaret(caretIndex_ - 1);
        case Key::Right: return moveCaret(caretIndex_ + 1);
        case Key::Up: return moveCaretByLines(1);
        case Key::Down: return moveCaretByLines(-1);
        case Key::Home: return moveCaret(0);
        case Key::End: return moveCaret(int(value_.size()));
        case Key::Escape: return blur();
        case Key::Enter:
            if (multiLine) return insert("\n");
            blur();
            return onSubmit(text());
        default: return;
    }
}

/// What of `text` may join `kept` characters.
std::u32string InputField::accepted(std::string_view text, std::size_t kept) const {
    std::u32string result;
    for (const char32_t code : decodeUtf8(text)) {
        // Rejected characters use up no room: with a limit of 5 and 3 kept, digits only, "a12b3"
        // gives "12".
        if (characterLimit > 0 && kept + result.size() >= std::size_t(characterLimit)) break;
        const bool printable = code >= U' ' || (code == U'\n' && multiLine);
        if (content == InputContent::digits ? code >= U'0' && code <= U'9' : printable) result += code;
    }
    return result;
}

void InputField::insert(std::string_view text) {
    const std::u32string added = accepted(text, value_.size());
    if (added.empty()) return;
    edit(std::u32string(value_).insert(std::size_t(caretIndex_), added), caretIndex_ + int(added.size()));
}

void InputField::edit(std::u32string value, int caretIndex) {
    // Stored before the caret moves, because moveCaret() clamps to the new length. Listeners come
    // last and see the finished state.
    value_ = std::move(value);
    moveCaret(caretIndex);
    onValueChanged(text());
}

void InputField::moveCaret(int index) {
    caretIndex_ = std::clamp(index, 0, int(value_.size()));
    // Restarts the blinking, so the caret is visible right after each move.
    blinkStart_ = gameClock().realNow();
    show();
}

void InputField::moveCaretByLines(int lines) {
    // Y grows upwards, so one line up is positive.
    const Vec2 step(0, float(lines) * label->fontSize * label->lineSpacing);
    moveCaret(label->characterAt(label->caretPosition(caretIndex_) + step));
}

void InputField::show() {
    std::u32string shown = std::u32string(value_).insert(std::size_t(caretIndex_), composing_);
    // One star per code point keeps caret indices valid in the masked text.
    if (content == InputContent::password) shown.assign(shown.size(), U'*');
    label->text = encodeUtf8(shown);
    if (placeholder) placeholder->setActive(shown.empty());
    if (focused()) return;
    if (caret) caret->setActive(false);
    label->rect().at = Vec2(0);
}

void InputField::whileFocused() {
    Rect& rect = label->rect();
    const Vec2 place = label->caretPosition(caretIndex_ + int(composing_.size()));
    const Area view = rect.area();
    const float halfLine = label->fontSize * label->lineSpacing / 2;
    if (multiLine) {
        // The least upward slide that lifts the caret's line into view. For a view from -100 to 0,
        // half a line of 10 and a caret at -130, it is 40, which puts the caret at -90.
        const float lowest = std::max(0.0f, view.min.y + halfLine - place.y);
        rect.moveTo({0, std::max(lowest, std::min(rect.at.y, view.max.y - halfLine - place.y))});
    } else {
        // The furthest left the text may slide without a gap at its end. In a view 100 wide, text
        // of 150 gives -52; once shortened to 120 it gives -22, which pulls the text back to the
        // right.
        const float slack = std::min(0.0f, view.size().x - caretRoom - label->preferredWidth());
        const float kept = std::max({rect.at.x, slack, view.min.x - place.x});
        rect.moveTo({std::min({kept, 0.0f, view.max.x - caretRoom - place.x}), 0});
    }
    if (caret) {
        // Shown in the first half of each period.
        caret->setActive(std::fmod(gameClock().realNow() - blinkStart_, blinkPeriod) < blinkPeriod / 2);
        Rect::of(*caret).moveTo(place - view.center());
    }
    const Area box = Rect::of(object()).onScreen();
    input().textRequest = {true, box.min, box.size()};
}

}  // namespace vexa
