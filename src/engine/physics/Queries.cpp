/*
 * Thin entry points that pass questions on to the Physics system and its index of solid colliders.
 */
#include "engine/physics/Queries.h"

#include "engine/physics/Physics.h"

namespace vexa::physics {

std::optional<RayHit> raycast(Ray ray, float maxDistance, LayerMask mask) {
    ray.direction = normalized(ray.direction);
    // A ray without a direction hits nothing. Otherwise the unit length makes distances along the
    // ray world units.
    if (ray.direction == Vec3(0)) return std::nullopt;
    return engineSystem<Physics>().solids.raycast(ray, maxDistance, mask);
}

int overlapSphere(Vec3 center, float radius, std::span<Collider*> found, LayerMask mask) {
    const auto& touching = engineSystem<Physics>().findTouching(Shape::sphere(center, radius), mask);
    // With room for 3 and 5 touching, the 3 nearest are kept.
    const std::size_t count = std::min(found.size(), touching.size());
    for (std::size_t i = 0; i < count; ++i) found[i] = touching[i].collider;
    return int(count);
}

bool checkBox(Vec3 center, Vec3 halfSize, LayerMask mask) {
    return !engineSystem<Physics>().findTouching(Shape::box(center, halfSize), mask).empty();
}

}  // namespace vexa::physics
