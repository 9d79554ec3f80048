// A text that the player edits, with a caret and the input method's unfinished text. It notifies on every change,
// also one made by code.
#pragma once

#include <string>

#include "engine/ui/controls/Selectable.h"

namespace vexa {

class Text;
struct KeyInput;
struct TextInput;

enum class InputContent { any, digits, password };
VEXA_ENUM_NAMES(InputContent, any, digits, password)

class InputField final : public Selectable {
public:
    Ref<Text> label;  // Fills a clipping parent, inside which it slides to keep the caret in view.
    Ref<GameObject> placeholder;
    Ref<GameObject> caret;   // A child of the label.
    int characterLimit = 0;  // In characters; 0 for none.
    bool multiLine = false;
    InputContent content = InputContent::any;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;  // When it loses the focus.
    Event<const std::string&> onSubmit;   // Enter in a single line, after `onEndEdit`.

    std::string text() const;
    void setText(std::string_view text);
    bool focused() const;
    void focus();
    void blur();

    void onCreate() override;
    void onDisable() override { blur(); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    friend class UiSystem;
    void receive(const KeyInput& input);
    void receive(const TextInput& input);
    void whileFocused();
    std::u32string accepted(std::string_view text, std::size_t kept) const;
    void insert(std::string_view text);
    void edit(std::u32string value, int caretIndex);
    void moveCaret(int index);
    void moveCaretByLines(int lines);
    void show();

    std::u32string value_, composing_;
    int caretIndex_ = 0;
    double blinkStart_ = 0;
};

}  // namespace vexa
