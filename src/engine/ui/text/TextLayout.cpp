/*
 * Reads a text into measured characters, breaks them into lines and shortens what does not fit.
 * The calls build on each other: `read` fills `characters`, `breakLines` makes ranges of indices
 * into them, and `truncate` cuts those ranges. `breakLines` may be repeated with other widths, but
 * `truncate` overwrites characters, so the text must be read again after it.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <map>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/Utf8.h"

namespace vexa {
namespace {

// Absorbs rounding, so that a text fits in a width that was computed from its own.
constexpr float tolerance = 1e-3f;
constexpr char32_t ellipsis = U'…';
constexpr std::u32string_view neverFirst = U"，。、；：？！）】》」』”’…—％,.;:?!)]%";
constexpr std::u32string_view neverLast = U"（【《「『“‘([";

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr char32_t firstIdeographic = 0x2e80;
    // A space never starts a line; it stays at the end of the one before, and the break comes
    // after it.
    if (after == U' ' || neverFirst.find(after) != neverFirst.npos) return false;
    if (neverLast.find(before) != neverLast.npos) return false;
    return before == U' ' || before >= firstIdeographic || after >= firstIdeographic;
}

std::optional<Color> parseColor(std::string_view value) {
    static const std::map<std::string_view, std::uint32_t> named = {
        {"red", 0xff5a4d},    {"green", 0x6fdc5a}, {"blue", 0x5aa9ff},  {"yellow", 0xffe14d}, {"orange", 0xffa23a},
        {"purple", 0xc77dff}, {"white", 0xffffff}, {"black", 0x000000}, {"grey", 0x9aa3b0}};
    if (const auto found = named.find(value); found != named.end()) return Color::hex(found->second);
    return Color::parse(value);
}

/// Applies the colour tag that `rest` starts with and gives its length, or 0 if there is none.
std::size_t readTag(std::u32string_view rest, std::vector<Color>& colors) {
    const std::size_t end = rest.starts_with(U'<') ? rest.find(U'>') : rest.npos;
    if (end == rest.npos) return 0;
    // Without blanks and quotes, `<color = "red">` reads the same as `<color=red>`.
    std::string tag = encodeUtf8(rest.substr(1, end - 1));
    std::erase_if(tag, [](char c) { return c == ' ' || c == '"'; });
    constexpr std::string_view opening = "color=";
    if (tag == "/color") {
        // A closing tag with nothing open is still swallowed.
        if (!colors.empty()) colors.pop_back();
        return end + 1;
    }
    const auto color = tag.starts_with(opening) ? parseColor(tag.substr(opening.size())) : std::nullopt;
    if (color) colors.push_back(*color);
    // An unknown tag or colour gives 0, so `read` shows it as plain text.
    return color ? end + 1 : 0;
}

}  // namespace

void TextLayout::read(std::string_view text, bool markup, bool bold) {
    characters.clear();
    const std::u32string codes = decodeUtf8(text);
    std::vector<Color> colors;
    for (std::u32string_view rest = codes; !rest.empty();) {
        const std::size_t tagLength = markup ? readTag(rest, colors) : 0;
        if (tagLength == 0) {
            characters.push_back({rest[0], Font::shared().advance(rest[0], bold)});
            // The innermost open tag wins; without one the colour stays unset.
            if (!colors.empty()) characters.back().color = colors.back();
        }
        rest.remove_prefix(std::max<std::size_t>(tagLength, 1));
    }
}

void TextLayout::breakLines(float width) {
    lines.clear();
    // `upToBreak` is the current line as far as the last place where it may break; it is empty
    // while there is none.
    TextLine line{0, 0, 0}, upToBreak = line;
    float inked = 0;  // The line's width without trailing blanks.
    for (int i = 0; i < int(characters.size()); ++i) {
        const TextCharacter& character = characters[std::size_t(i)];
        if (character.code == U'\n') {
            lines.push_back(line);
            upToBreak = line = {i + 1, i + 1, 0};
            continue;
        }
        if (i > line.begin && mayBreakBetween(characters[std::size_t(i - 1)].code, character.code)) {
            upToBreak = {line.begin, i, inked};
        }
        // Spaces may hang over the edge. The first character is taken however wide it is, so each
        // line moves forward even at width 0.
        if (i > line.begin && character.code != U' ' && line.width + character.advance > width + tolerance) {
            // A word too long for the line is cut where it overflows. With advances of 1 and a
            // width of 5, "ab cdef" overflows at "e" and goes back to the break, giving "ab " and
            // "cdef".
            lines.push_back(upToBreak.end > line.begin ? upToBreak : line);
            upToBreak = line = {lines.back().end, lines.back().end, 0};
            // The loop's increment then resumes at the new line's first character, so those after
            // the break are measured again.
            i = line.begin - 1;
            continue;
        }
        line.end = i + 1;
        line.width += character.advance;
        if (character.code != U' ') inked = line.width;
    }
    // Runs even for an empty text, which is why there is at least one line.
    lines.push_back(line);
}

float TextLayout::widestLine() const {
    // Needs a line to exist, so `breakLines` must come first.
    return std::ranges::max(lines, {}, &TextLine::width).width;
}

void TextLayout::truncate(int lineCount, float width) {
    const bool dropsLines = int(lines.size()) > lineCount;
    if (dropsLines) lines.resize(std::size_t(lineCount));
    const float mark = Font::shared().advance(ellipsis, false);
    for (TextLine& line : lines) {
        // The last kept line gets a mark even if it fits, because text after it was dropped.
        if (line.width <= width + tolerance && !(dropsLines && &line == &lines.back())) continue;
        while (line.end > line.begin && line.width + mark > width + tolerance) {
            line.width -= characters[std::size_t(--line.end)].advance;
        }
        if (line.end == int(characters.size())) continue;
        // The mark overwrites the character just past the kept ones: one cut from this line, a
        // line feed, or the start of a dropped line. It keeps that character's colour.
        TextCharacter& last = characters[std::size_t(line.end++)];
        last.code = ellipsis;
        line.width += last.advance = mark;
        truncated = true;
    }
}

}  // namespace vexa
