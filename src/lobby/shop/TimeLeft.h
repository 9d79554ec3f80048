// What an offer's countdown shows. Whole days are dropped, since offers last for less than one, and it stops at zero.
#pragma once

#include <cstdint>

namespace vexa {

struct TimeLeft {
    int hours = 0, minutes = 0, seconds = 0;

    /// Times are milliseconds since 1970; the end counts in whole seconds.
    static TimeLeft between(std::int64_t now, std::int64_t end);
    /// By the device's clock.
    static TimeLeft until(std::int64_t end);

    bool operator==(const TimeLeft&) const = default;
};

}  // namespace vexa
