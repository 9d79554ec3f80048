/*
 * Converts between UTF-8 and code points, one sequence at a time.
 */
#include "engine/ui/text/Utf8.h"

#include <bit>

namespace vexa {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading ones give the sequence's length: 0 for ASCII, 1 for a stray continuation
        // byte. E4 B8 AD has three and gives 0x4E2D.
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7f >> length);
        int missing = length > 1 ? length - 1 : 0;
        // Stops before a byte that does not continue the sequence, so the next character survives
        // a broken one.
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing) {
            code = code << 6 | char32_t(text[i++] & 0x3f);
        }
        codes += missing > 0 || length == 1 || length > 4 || code > 0x10ffff ? U'?' : code;
    }
    return codes;
}

std::string encodeUtf8(std::u32string_view codes) {
    constexpr unsigned leads[] = {0x00, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (const char32_t code : codes) {
        // Counts the bytes after the lead; 0x4E2D needs two.
        const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        text += char(leads[following] | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i) text += char(0x80 | (code >> 6 * i & 0x3f));
    }
    return text;
}

}  // namespace vexa
