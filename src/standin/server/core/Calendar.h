// The server's time. Days and months are those of the machine's time zone, as they are for the client's screens.
#pragma once

#include <cstdint>

namespace vexa::server {

/// Milliseconds: a span, or a moment counted from 1970-01-01 UTC.
using Time = std::int64_t;

inline constexpr Time second = 1000;
inline constexpr Time minute = 60 * second;
inline constexpr Time hour = 60 * minute;
inline constexpr Time day = 24 * hour;

Time systemTime();
/// Numbers that rise by one with each day, and with each month.
int dayOf(Time time);
int monthOf(Time time);
Time startOfDay(Time time);
Time startOfMonth(int month);
bool isWeekend(Time time);

}  // namespace vexa::server
