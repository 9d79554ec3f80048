// The rights within a guild, by their numbers on the link. The hall offers what a right allows; the server decides.
#pragma once

namespace vexa::guild_right {

/// Only in a change of right.
inline constexpr int expelled = 0;
inline constexpr int ordinary = 1;
inline constexpr int elite = 2;
inline constexpr int deputy = 3;
inline constexpr int leader = 4;

constexpr bool isOfficer(int right) {
    return right >= deputy;
}

}  // namespace vexa::guild_right
