// Checks on what players type. The codec has already made sure that it is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace vexa::server {

std::string trimmed(std::string_view text);
/// One line of `least` to `most` characters, none of them a control character.
bool isLine(std::string_view text, int least, int most);
/// Like a line that may be empty, but with line breaks allowed.
bool isParagraph(std::string text, int most);

}  // namespace vexa::server
