// The chat's channels, by their numbers on the link.
#pragma once

namespace vexa {

inline constexpr int worldChannel = 1;
inline constexpr int guildChannel = 2;

}  // namespace vexa
