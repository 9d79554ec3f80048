// A convex volume in the world and the geometry between two of them. A shape is a box grown by a radius: a sphere
// grows from a point, a capsule from a line along the shape's y axis. All of it is free of hidden state.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace vexa {

struct Extent {
    Vec3 min{0}, max{0};

    bool overlaps(const Extent& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
    /// What these bounds cover on their way along `motion`.
    Extent swept(Vec3 motion) const { return {glm::min(min, min + motion), glm::max(max, max + motion)}; }
};

struct Shape {
    Vec3 center{0};
    Quat rotation = noRotation;
    Vec3 halfSize{0};
    float radius = 0;

    /// Round shapes stay round under an uneven scale: they take its largest part.
    static Shape sphere(Vec3 center, float radius, Vec3 scale = Vec3(1));
    static Shape box(Vec3 center, Vec3 halfSize, Quat rotation = noRotation, Vec3 scale = Vec3(1));
    /// `height` includes both caps.
    static Shape capsule(Vec3 center, float radius, float height, Quat rotation = noRotation, Vec3 scale = Vec3(1));

    bool isRound() const { return halfSize.x == 0 && halfSize.z == 0; }
    Extent bounds() const;
};

struct Gap {
    float distance = 0;      // 0 or less when the shapes overlap.
    Vec3 normal = axis::up;  // From the second shape towards the first.
};
Gap gapBetween(const Shape& a, const Shape& b);

struct Impact {
    float at = 0;  // Distance along a ray, or the fraction of a motion.
    Vec3 normal = axis::up;
};
/// Where `moving` first touches `still` on its way along `motion`; at 0 if they touch from the start.
std::optional<Impact> sweep(Shape moving, Vec3 motion, const Shape& still);
/// The ray's direction must have length 1. A ray that starts inside the shape misses it.
std::optional<Impact> intersect(const Ray& ray, const Shape& shape);

}  // namespace vexa
