// A convex volume in the world and the geometry between two of them. A shape is a box grown by a radius: a sphere
// grows from a point, a capsule from a line along the shape's y axis. All of it is free of hidden state.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace vexa {

struct Bounds {
    Vec3 min{0}, max{0};

    bool overlaps(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
    Bounds grown(float margin) const { return {min - margin, max + margin}; }
    /// What these bounds cover on their way along `motion`.
    Bounds swept(Vec3 motion) const { return {glm::min(min, min + motion), glm::max(max, max + motion)}; }
};

struct Shape {
    Vec3 center{0};
    Quat rotation = noRotation;
    Vec3 halfSize{0};
    float radius = 0;

    static Shape sphere(Vec3 center, float radius) { return {center, noRotation, Vec3(0), radius}; }
    static Shape box(Vec3 center, Vec3 halfSize, Quat rotation = noRotation) { return {center, rotation, halfSize, 0}; }
    /// `height` includes both caps.
    static Shape capsule(Vec3 center, float radius, float height, Quat rotation = noRotation) {
        return {center, rotation, {0, glm::max(height / 2 - radius, 0.0f), 0}, radius};
    }

    bool isRound() const { return halfSize.x == 0 && halfSize.z == 0; }
    Bounds bounds() const;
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
