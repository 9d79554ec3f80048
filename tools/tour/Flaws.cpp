/*
 * Lays out the interface, goes through the rects that its survey returns and describes what is
 * wrong with them in text. Each rect is judged by its image, its control and its text in that
 * order, and the first flaw found is the one reported, so a rect adds at most one line. An empty
 * string stands for no flaw throughout.
 */
#include "Flaws.h"

#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Utf8.h"

namespace vexa {
namespace {

constexpr float smallestControl = 44;

std::string flawOf(const Text& text) {
    const std::string shown = text.plainText();
    // Works on decoded code points, not bytes, so a Chinese character is looked up as one glyph.
    // Codes below the space, such as line breaks, are skipped because they need no glyph; for the
    // rest, an advance of zero counts as missing.
    for (const char32_t code : decodeUtf8(shown)) {
        if (code >= U' ' && Font::shared().advance(code, false) == 0)
            return fmt::format("the font lacks U+{:04X} in \"{}\"", unsigned(code), shown);
    }
    return text.overflow != Overflow::ellipsis && text.truncated() ? fmt::format("\"{}\" is cut short", shown) : "";
}

std::string flawOf(const Rect& rect) {
    const auto* image = rect.object().get<Image>();
    // An image without any sprite path is a plain area and passes. A path whose sprite did not
    // load is the flaw.
    if (image && !image->sprite && !image->sprite.path().empty())
        return fmt::format("the sprite {} is missing", image->sprite.path());

    const Selectable* control = rect.parts().selectable;
    // The shorter side decides, so a control of 200x30 is reported. Controls that cannot be used
    // at the moment are exempt.
    if (control && control->usable() && std::min(rect.width(), rect.height()) < smallestControl)
        return fmt::format("{:.0f}x{:.0f} is too small to tap", rect.width(), rect.height());

    const auto* text = rect.object().get<Text>();
    return text && text->enabled() ? flawOf(*text) : "";
}

}  // namespace

std::vector<std::string> flawsInView() {
    std::vector<std::string> flaws;
    // Sizes and truncation are read from the layout, so it must be brought up to date before the
    // survey.
    ui().layOut();
    for (const ShownRect& item : ui().survey()) {
        const std::string flaw = flawOf(*item.rect);
        if (!flaw.empty()) flaws.push_back(item.rect->object().path() + ": " + flaw);
    }
    return flaws;
}

}  // namespace vexa
