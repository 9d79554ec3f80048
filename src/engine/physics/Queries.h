// Asks what is where. Queries see a collider just moved or activated and skip triggers. Their results come nearest
// first, ties in `Component::order`, so they never depend on what happened to the world before.
#pragma once

#include <optional>
#include <span>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace vexa {

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal = axis::up;
    float distance = 0;
};

namespace physics {

/// The direction may have any length. Colliders that the ray starts inside are skipped.
std::optional<RayHit> raycast(Ray ray, float maxDistance, LayerMask mask = LayerMask::all());

/// Fills `found` with as many colliders as fit, and returns that number.
int overlapSphere(Vec3 center, float radius, std::span<Collider*> found, LayerMask mask = LayerMask::all());

/// Whether any collider reaches into the unrotated box.
bool checkBox(Vec3 center, Vec3 halfSize, LayerMask mask = LayerMask::all());

}  // namespace physics

}  // namespace vexa
