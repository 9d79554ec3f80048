// A picture in memory: RGBA, 8 bits a channel, straight alpha, rows from the top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace vexa {

struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    /// From the top left.
    Color at(int x, int y) const;
    /// Throws if the file cannot be written.
    void savePng(const std::string& file) const;
};

}  // namespace vexa
