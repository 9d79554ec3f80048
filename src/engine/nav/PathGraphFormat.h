// What precedes the navigation mesh in a path graph's bytes. The mesh reader trusts its input, so the bytes are
// checked against this first.
#pragma once

#include <cstdint>
#include <string_view>

namespace vexa {

struct PathGraphHeader {
    static constexpr std::uint32_t expectedMagic = 0x31475856;  // "VXG1"

    std::uint32_t magic = expectedMagic;
    std::uint32_t checksum = 0;

    static constexpr std::uint32_t checksumOf(std::string_view mesh) {
        std::uint32_t hash = 2166136261u;
        for (const char byte : mesh) hash = (hash ^ std::uint8_t(byte)) * 16777619u;
        return hash;
    }
};

}  // namespace vexa
