// Between UTF-8 and code points. Malformed bytes read as '?'.
#pragma once

#include <string>
#include <string_view>

namespace vexa {

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codes);

}  // namespace vexa
