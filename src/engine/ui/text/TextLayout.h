// Turns a text into characters and lines. Lengths are in font sizes, so that trying another size measures nothing anew.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace vexa {

struct TextCharacter {
    char32_t code;
    float advance;
    std::optional<Color> color;  // From markup.
};

struct TextLine {
    int begin, end;  // Without the line feed.
    float width;
};

struct TextLayout {
    std::vector<TextCharacter> characters;
    std::vector<TextLine> lines;  // At least one.
    float fontSize = 0;
    bool truncated = false;

    void read(std::string_view text, bool markup, bool bold);
    /// Between Chinese characters and between words, but never before closing or after opening punctuation.
    void breakLines(float width);
    float widestLine() const;
    /// Drops further lines, and ends those that lose something in an ellipsis.
    void truncate(int lineCount, float width);
};

}  // namespace vexa
