// The --size option of the programs.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace vexa {

/// From a text such as "1280x720"; empty unless both sides are sensible.
inline std::optional<Vec2> parseScreenSize(const std::string& text) {
    constexpr int least = 200, most = 8192;
    int width = 0, height = 0;
    char extra = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2) return std::nullopt;
    if (width < least || height < least || width > most || height > most) return std::nullopt;
    return Vec2(width, height);
}

}  // namespace vexa
