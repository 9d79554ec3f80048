/*
 * Breaks a text into lines, fits them to the rectangle, paints them and finds the place of a
 * caret. Layouts measure in font sizes, so one reading of the text serves at any size. `measured`
 * reads it, `fitted` breaks and shrinks a copy for a given room, and the painting and caret
 * methods place that copy with `lineStart`. Nothing announces a changed field; the caches compare
 * the values they were made for.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/scene/ComponentType.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Utf8.h"

namespace vexa {
namespace {

constexpr float unlimited = std::numeric_limits<float>::max();
constexpr float baselineDrop = 0.36f;  // From the middle of a line, in font sizes.
constexpr float tolerance = 0.01f;

/// Narrows a text as far as it goes without another line, so that no character or two are left alone on the last.
void evenOutLines(TextLayout& layout) {
    const std::size_t count = layout.lines.size();
    if (count == 1) return;
    float width = layout.widestLine();
    // The limit goes down one font size at a time until a line too many appears; the last width
    // that worked is then applied again.
    for (; width > 1; --width) {
        layout.breakLines(width - 1);
        if (layout.lines.size() > count) break;
    }
    layout.breakLines(width);
}

}  // namespace

// The first three are the key, and `measured` fills them by position. `natural` is broken anew for
// other widths, so its unwrapped width is kept apart in `naturalWidth`.
struct Text::Cache {
    std::string text;
    bool markup = false, bold = false;
    TextLayout natural;
    float naturalWidth = -1;

    float countedAt = -1;
    int lineCount = 1;

    std::optional<std::tuple<Vec2, float, float, float, Overflow, bool>> fittedFor;
    TextLayout fitted;
};

VEXA_COMPONENT(Text, text, fontSize, minFontSize, lineSpacing, align, overflow, wrap, bold, markup, outline, shadow,
               outlineColor, lowerColor);

Text::Text() {
    raycastTarget = false;
}

Text::~Text() = default;

Text::Cache& Text::measured() const {
    if (cache_ && cache_->text == text && cache_->markup == markup && cache_->bold == bold) return *cache_;
    // This ends the life of layouts handed out before, so no reference to one may outlast a change
    // of these fields.
    cache_ = std::make_unique<Cache>(Cache{text, markup, bold});
    cache_->natural.read(text, markup, bold);
    cache_->natural.breakLines(unlimited);
    cache_->naturalWidth = cache_->natural.widestLine();
    return *cache_;
}

float Text::preferredWidth() const {
    return std::ceil(measured().naturalWidth * fontSize);
}

float Text::preferredHeight(float width) const {
    Cache& cache = measured();
    // In font sizes: 220 wide at size 22 leaves room for 10. Three lines at spacing 1.3 then need
    // 85.8, rounded up to 86.
    const float room = wrap && width > 0 ? width / fontSize : unlimited;
    if (cache.countedAt != room) {
        cache.natural.breakLines(room);
        cache.countedAt = room;
        cache.lineCount = int(cache.natural.lines.size());
    }
    return std::ceil(float(cache.lineCount) * fontSize * lineSpacing);
}

float Text::preferredHeight() const {
    rect().rebuild();
    return preferredHeight(rect().width());
}

std::string Text::plainText() const {
    if (!markup) return text;
    std::u32string codes;
    for (const TextCharacter& character : measured().natural.characters) codes += character.code;
    return encodeUtf8(codes);
}

bool Text::truncated() const {
    return fitted(rect().extent()).truncated;
}

const TextLayout& Text::fitted(Vec2 room) const {
    Cache& cache = measured();
    const std::tuple key(room, fontSize, minFontSize, lineSpacing, overflow, wrap);
    if (cache.fittedFor == key) return cache.fitted;
    cache.fittedFor = key;

    TextLayout& layout = cache.fitted = cache.natural;
    if (room.x <= 0) room.x = unlimited;
    // Bounded so that the line count below still fits an int.
    if (room.y <= 0) room.y = 1e6f;
    for (layout.fontSize = std::max(fontSize, 1.0f);; --layout.fontSize) {
        const Vec2 space = room / layout.fontSize;
        layout.breakLines(wrap ? space.x : unlimited);
        // The first line needs one font size and each further one the spacing: 80 high at size 22
        // is 3.64, and 1 + 2.64 / 1.3 gives 3 lines.
        const int linesThatFit = 1 + int(std::max(0.0f, space.y - 1) / std::max(lineSpacing, 0.1f) + tolerance);
        const bool fits = int(layout.lines.size()) <= linesThatFit && layout.widestLine() <= space.x + tolerance;
        if (fits && wrap && align.min.x == 0.5f) evenOutLines(layout);
        if (fits || overflow == Overflow::visible) return layout;
        // `shrink` goes in steps of 1, by default from 22 down to 12, and cuts the text only if it
        // is still too large there.
        if (overflow == Overflow::ellipsis || layout.fontSize - 1 < std::max(minFontSize, 1.0f)) {
            layout.truncate(linesThatFit, space.x);
            return layout;
        }
    }
}

/// The left end of a line's middle.
Vec2 Text::lineStart(const TextLayout& layout, const Area& area, std::size_t line) const {
    const float pitch = layout.fontSize * lineSpacing;
    const float block = pitch * float(layout.lines.size());
    const float spare = area.size().y - block;
    // A block can be too tall because the fit counts one line without its spacing; the excess is
    // then shared above and below. One line of pitch 28.6 in a height of 24 starts 2.3 above the
    // top.
    const float above = spare < 0 && overflow != Overflow::visible ? spare / 2 : spare * (1 - align.min.y);
    const float left = (area.size().x - layout.lines[line].width * layout.fontSize) * align.min.x;
    return {area.min.x + left, area.max.y - above - pitch * (float(line) + 0.5f)};
}

Vec2 Text::caretPosition(int character) const {
    const TextLayout& layout = fitted(rect().extent());
    // Looks for the last line that begins at or before the character, so at a break the caret goes
    // to the start of the next line.
    std::size_t line = layout.lines.size() - 1;
    while (line > 0 && layout.lines[line].begin > character) --line;
    Vec2 place = lineStart(layout, rect().area(), line);
    for (int i = layout.lines[line].begin; i < std::min(character, layout.lines[line].end); ++i) {
        place.x += layout.characters[std::size_t(i)].advance * layout.fontSize;
    }
    return place;
}

int Text::characterAt(Vec2 point) const {
    const TextLayout& layout = fitted(rect().extent());
    // Measured between line middles, so rounding finds the nearest line; points above or below
    // fall to the first or last.
    const float linesDown = (lineStart(layout, rect().area(), 0).y - point.y) / (layout.fontSize * lineSpacing);
    const auto line = std::size_t(std::clamp(std::round(linesDown), 0.0f, float(layout.lines.size() - 1)));
    float x = lineStart(layout, rect().area(), line).x;
    for (int i = layout.lines[line].begin; i < layout.lines[line].end; ++i) {
        const float advance = layout.characters[std::size_t(i)].advance * layout.fontSize;
        // The nearer side wins: within a character 10 wide, 4 gives the gap before it and 6 the
        // one after.
        if (point.x < x + advance / 2) return i;
        x += advance;
    }
    return layout.lines[line].end;
}

void Text::paint(Painter& painter, const Area& area) const {
    if (text.empty()) return;
    // Later passes cover earlier ones. The shadow is the outlined shape in the outline's colour,
    // moved down.
    if (shadow != 0) paintGlyphs(painter, area, true, shadow);
    if (outline > 0) paintGlyphs(painter, area, true, 0);
    paintGlyphs(painter, area, false, 0);
}

void Text::paintGlyphs(Painter& painter, const Area& area, bool edge, float drop) const {
    const TextLayout& layout = fitted(area.size());
    const GlyphStyle style = painter.glyphStyle(layout.fontSize, edge ? outline : 0, bold);
    const Color edgeColor = outlineColor.withAlpha(outlineColor.a * color.a);
    for (std::size_t line = 0; line < layout.lines.size(); ++line) {
        const Vec2 start = lineStart(layout, area, line) - Vec2(0, baselineDrop * layout.fontSize + drop);
        float along = 0;
        for (int i = layout.lines[line].begin; i < layout.lines[line].end; ++i) {
            const TextCharacter& character = layout.characters[std::size_t(i)];
            if (character.advance == 0) continue;
            Color upper = color, lower = lowerColor.value_or(color).withAlpha(color.a);
            // A colour from the markup replaces the fade between `color` and `lowerColor`, but the
            // alpha of `color` still multiplies it, so one field fades the whole text.
            if (character.color) upper = lower = character.color->withAlpha(character.color->a * color.a);
            if (edge) upper = lower = edgeColor;
            painter.glyph(character.code, style, start, along, upper, lower);
            along += character.advance * layout.fontSize;
        }
    }
}

}  // namespace vexa
