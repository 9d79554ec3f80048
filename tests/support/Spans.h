// Spans on the server's clock, in milliseconds.
#pragma once

#include <cstdint>

namespace vexa {

inline constexpr std::int64_t second = 1000, minute = 60 * second, hour = 60 * minute, day = 24 * hour;

}  // namespace vexa
