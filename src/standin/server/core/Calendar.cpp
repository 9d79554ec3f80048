/*
 * Converts between UTC milliseconds and the days and months of the local time zone. Day numbers
 * come from shifting a moment by its zone offset and dividing, month numbers from the broken-down
 * local date.
 */
#include "standin/server/core/Calendar.h"

#include <chrono>
#include <ctime>

namespace vexa::server {
namespace {

constexpr int monthsInYear = 12;

std::tm localDate(Time time) {
    const std::time_t seconds = time / second;
    std::tm date{};
    localtime_r(&seconds, &date);
    return date;
}

Time localTime(Time time) {
    return time + localDate(time).tm_gmtoff * second;
}

}  // namespace

Time systemTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int dayOf(Time time) {
    return static_cast<int>(localTime(time) / day);
}

int monthOf(Time time) {
    const std::tm date = localDate(time);
    // `tm_year` counts from 1900 and `tm_mon` from 0, so March 2024 is 124 * 12 + 2 = 1490.
    return date.tm_year * monthsInYear + date.tm_mon;
}

Time startOfDay(Time time) {
    return time - localTime(time) % day;
}

Time startOfMonth(int month) {
    // Reverses `monthOf`: 1490 gives month 2 of year 124. The -1 makes `mktime` work out itself
    // whether daylight saving time applies.
    std::tm date{.tm_mday = 1, .tm_mon = month % monthsInYear, .tm_year = month / monthsInYear, .tm_isdst = -1};
    return std::mktime(&date) * second;
}

bool isWeekend(Time time) {
    constexpr int sunday = 0;
    constexpr int saturday = 6;
    const int weekday = localDate(time).tm_wday;
    return weekday == saturday || weekday == sunday;
}

}  // namespace vexa::server
