// Server times as the player reads them: in whole seconds, in the device's time zone.
#pragma once

#include <cstdint>
#include <string>

namespace vexa {

/// `pattern` is that of `strftime`. Empty for a time that no calendar holds.
std::string localTimeText(std::int64_t milliseconds, const char* pattern);

}  // namespace vexa
