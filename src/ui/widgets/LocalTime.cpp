/*
 * Cuts milliseconds to whole seconds, so 1999 counts as 1; text longer than 95 bytes comes out
 * empty.
 */
#include "ui/widgets/LocalTime.h"

#include <array>
#include <ctime>

namespace vexa {

std::string localTimeText(std::int64_t milliseconds, const char* pattern) {
    const std::time_t time = milliseconds / 1000;
    std::tm local{};
    if (!localtime_r(&time, &local)) return {};
    std::array<char, 96> text{};
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &local)};
}

}  // namespace vexa
