// The --size option of the programs.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Numbers.h"

namespace vexa {

/// From a text such as "1280x720"; empty unless both sides are sensible.
inline std::optional<Vec2> parseScreenSize(std::string_view text) {
    constexpr int least = 200, most = 8192;
    const auto side = [](std::string_view digits) {
        const int pixels = parseNumber<int>(digits).value_or(0);
        return pixels >= least && pixels <= most ? pixels : 0;
    };
    const std::size_t cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    const Vec2 size(side(text.substr(0, cross)), side(text.substr(cross + 1)));
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

}  // namespace vexa
