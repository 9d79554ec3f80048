// Two logs on the screen, for a device without a terminal. A developer adds them to a scene; they outlive it.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace vexa {

class Text;

/// Lines that count their repeats. Only the first of its kind stays.
class DebugCanvas : public Component {
public:
    /// Without it, `Log` does nothing at all.
    static inline bool debug = false;
    Ref<Text> textField;

    void onCreate() override;
    static void Log(const std::string& text);
    static void ClearText();

private:
    void append(const std::string& text);

    static inline Ref<DebugCanvas> instance_;
    std::string last_;
    int repeats_ = 0;
};

/// Numbered lines in the text of the object tagged "DebugLog".
class CustomDebugLog : public Component {
public:
    void onCreate() override;
    void AppendBuilder(std::string_view name, std::string_view value);

private:
    Ref<Text> text_;
    std::string lines_;
    int count_ = 0;
};

}  // namespace vexa
