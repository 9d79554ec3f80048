// Triangles with coloured vertices, each vertex fixed to one bone. Seen from outside a triangle runs clockwise, so
// cross(b - a, c - a) points outwards.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace vexa {

struct Vertex {
    Vec3 position{0};  // In the space of its bone.
    Vec3 normal{0};
    std::array<std::uint8_t, 4> color{};  // RGBA.
    std::uint8_t bone = 0;
    std::uint8_t team = 0;      // 255: the colour is multiplied by the renderer's team colour.
    std::uint8_t emissive = 0;  // 255: shown unlit.
    std::uint8_t padding = 0;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    int triangleCount() const { return int(indices.size() / 3); }
};

struct Bounds {
    Vec3 min{1e30f};
    Vec3 max{-1e30f};

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    void include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

}  // namespace vexa
