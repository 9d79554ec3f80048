/*
 * Trims and measures UTF-8 text, so that length limits count characters and not bytes.
 */
#include "standin/server/core/Text.h"

#include <algorithm>

namespace vexa::server {

std::string trimmed(std::string_view text) {
    // Repeats until a pass removes nothing, since both kinds of blank can be mixed.
    for (std::size_t before = 0; before != text.size();) {
        before = text.size();
        for (const std::string_view blank : {" ", "\u3000"}) {
            if (text.starts_with(blank)) text.remove_prefix(blank.size());
            if (text.ends_with(blank)) text.remove_suffix(blank.size());
        }
    }
    return std::string(text);
}

bool isLine(std::string_view text, int least, int most) {
    // Bytes of the form 10xxxxxx continue a character, so "é", two bytes long, counts once.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == '\x7F'; };
    const auto length = std::ranges::count_if(text, startsCharacter);
    return length >= least && length <= most && std::ranges::none_of(text, isControl);
}

bool isParagraph(std::string text, int most) {
    // Line breaks are the one control character allowed here; each still counts towards the
    // length.
    std::ranges::replace(text, '\n', ' ');
    return isLine(text, 0, most);
}

}  // namespace vexa::server
