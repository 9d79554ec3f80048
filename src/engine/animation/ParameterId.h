// The name of an animator's parameter as a number, so that names need be compared only once. Case matters.
#pragma once

#include <cstdint>
#include <string_view>

namespace vexa {

struct ParameterId {
    std::uint32_t hash = 2166136261u;

    constexpr ParameterId() = default;
    constexpr ParameterId(std::string_view name) {
        for (const char letter : name) hash = (hash ^ std::uint8_t(letter)) * 16777619u;
    }
    constexpr ParameterId(const char* name) : ParameterId(std::string_view(name)) {}
    bool operator==(const ParameterId&) const = default;
};

}  // namespace vexa
