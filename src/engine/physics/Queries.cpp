#include "engine/physics/Queries.h"

#include "engine/physics/Physics.h"

namespace vexa::physics {
namespace {

int overlap(const Shape& shape, std::span<Collider*> found, LayerMask mask) {
    const auto& touching = engineSystem<Physics>().findTouching(shape, mask);
    const std::size_t count = std::min(found.size(), touching.size());
    for (std::size_t i = 0; i < count; ++i) found[i] = touching[i].collider;
    return int(count);
}

}  // namespace

std::optional<RayHit> raycast(Ray ray, float maxDistance, LayerMask mask) {
    ray.direction = normalized(ray.direction);
    if (ray.direction == Vec3(0)) return std::nullopt;
    return engineSystem<Physics>().solids.raycast(ray, maxDistance, mask);
}

int overlapSphere(Vec3 center, float radius, std::span<Collider*> found, LayerMask mask) {
    return overlap(Shape::sphere(center, radius), found, mask);
}

int overlapBox(Vec3 center, Vec3 halfSize, std::span<Collider*> found, LayerMask mask) {
    return overlap(Shape::box(center, halfSize), found, mask);
}

bool checkBox(Vec3 center, Vec3 halfSize, LayerMask mask) {
    return !engineSystem<Physics>().findTouching(Shape::box(center, halfSize), mask).empty();
}

}  // namespace vexa::physics
