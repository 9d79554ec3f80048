/*
 * Works out the time between two moments for a countdown.
 */
#include "lobby/shop/TimeLeft.h"

#include "net/NetManager.h"

namespace vexa {

TimeLeft TimeLeft::between(std::int64_t now, std::int64_t end) {
    // An end of 5900 counts as 5000, so at 3500 one second is left.
    end -= end % 1000;
    if (end <= now) return {};
    const std::int64_t left = (end - now) / 1000;
    return {int(left / 3600 % 24), int(left / 60 % 60), int(left % 60)};
}

TimeLeft TimeLeft::until(std::int64_t end) {
    return between(NetManager::GetTimeStamp(), end);
}

}  // namespace vexa
