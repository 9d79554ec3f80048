// What the wrappers of the save store share: creating a missing key, switches, and the keys that two of them use.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Preferences.h"
#include "engine/scene/Engine.h"

namespace vexa::store {

inline constexpr std::string_view nickNameKey = "NickName";

inline std::string cardCountKey(std::string_view kind) {
    return std::string(kind) + "Count";
}

/// Gives a missing key its first value. True if it was missing.
inline bool create(std::string_view key, int value) {
    if (preferences().hasKey(key)) return false;
    preferences().setInt(key, value);
    return true;
}

inline bool create(std::string_view key, std::string_view value) {
    if (preferences().hasKey(key)) return false;
    preferences().setString(key, value);
    return true;
}

inline void saveSwitch(std::string_view key, bool on) {
    preferences().setInt(key, on ? 1 : 0);
}

inline bool loadSwitch(std::string_view key) {
    return preferences().getInt(key) == 1;
}

}  // namespace vexa::store
