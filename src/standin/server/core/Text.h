// Checks on what players type. The codec has already made sure that it is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace vexa::server {

// The most characters of each text that players give.
inline constexpr int longestNickName = 12;
inline constexpr int longestGuildName = 12;
inline constexpr int longestManifesto = 100;
inline constexpr int longestAnnouncement = 200;
inline constexpr int longestChatLine = 200;

std::string trimmed(std::string_view text);
/// One line of `least` to `most` characters, none of them a control character.
bool isLine(std::string_view text, int least, int most);
/// Like a line that may be empty, but with line breaks allowed.
bool isParagraph(std::string text, int most);

}  // namespace vexa::server
