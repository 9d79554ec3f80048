// Shows a UTF-8 text in its rectangle. Set the fields freely: the lines are worked out again when they are needed,
// with no window.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace vexa {

struct TextLayout;

/// What becomes of a text too large for its rectangle. `shrink` ends in an ellipsis too, at `minFontSize`.
enum class Overflow { shrink, ellipsis, visible };
VEXA_ENUM_NAMES(Overflow, shrink, ellipsis, visible)

class Text final : public Graphic, public Measurable {
public:
    Text();
    ~Text() override;

    std::string text;
    float fontSize = 22;
    float minFontSize = 12;
    float lineSpacing = 1.3f;  // In font sizes.
    Anchor align;
    Overflow overflow = Overflow::shrink;
    bool wrap = true;
    bool bold = false;
    bool markup = false;  // Reads <color=#rrggbb>...</color>. Never for what a player wrote.
    float outline = 0;
    float shadow = 0;  // How far down it falls.
    Color outlineColor = Color::hex(0x141a26);
    std::optional<Color> lowerColor;  // Each line fades from `color` to this.

    /// Without wrapping.
    float preferredWidth() const override;
    float preferredHeight(float width) const override;
    /// At the rectangle's width.
    float preferredHeight() const;
    /// The text without its markup.
    std::string plainText() const;
    /// True if an ellipsis replaces some of it.
    bool truncated() const;

    /// The middle of the gap before a character, in the rectangle's space, and the gap nearest to a point.
    Vec2 caretPosition(int character) const;
    int characterAt(Vec2 point) const;

    void paint(Painter& painter, const Area& area) const override;

private:
    struct Cache;
    Cache& measured() const;
    const TextLayout& fitted(Vec2 room) const;
    Vec2 lineStart(const TextLayout& layout, const Area& area, std::size_t line) const;
    void paintGlyphs(Painter& painter, const Area& area, bool edge, float drop) const;

    mutable std::unique_ptr<Cache> cache_;
};

}  // namespace vexa
