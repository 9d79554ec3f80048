#include "lobby/shop/TimeLeft.h"

#include <chrono>

namespace vexa {

TimeLeft TimeLeft::between(std::int64_t now, std::int64_t end) {
    end -= end % 1000;
    if (end <= now) return {};
    const std::int64_t left = (end - now) / 1000;
    return {int(left / 3600 % 24), int(left / 60 % 60), int(left % 60)};
}

TimeLeft TimeLeft::until(std::int64_t end) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return between(std::chrono::duration_cast<std::chrono::milliseconds>(now).count(), end);
}

}  // namespace vexa
