// The 32 layers that objects lie on. The content file "settings/layers" gives them their names.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace vexa {

struct Node;

/// Throws for a name that no layer has.
int layerIndex(std::string_view name);

struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask all() { return {~0u}; }
    static constexpr LayerMask only(int layer) { return {1u << layer}; }
    static LayerMask of(std::initializer_list<std::string_view> names);
    /// Layer names, or `all`.
    static LayerMask fromNode(const Node& node);

    constexpr bool contains(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
};

}  // namespace vexa
