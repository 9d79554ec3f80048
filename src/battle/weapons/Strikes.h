// How weapons and projectiles get from the colliders that they touch to the units that they damage.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

namespace vexa {

class BotMovement;
class Collider;
class GameObject;

/// Whether the collider is a unit's body.
bool isBody(const Collider& collider);
/// The unit of the roster that the collider is the body of, if it is alive and not on the given side.
BotMovement* livingEnemy(const Collider& collider, bool blueSide);

/// Damages in full every living unit whose body reaches into a sphere.
struct Blast {
    Vec3 center{0};
    float radius = 0;
    LayerMask layers;
    /// Only this many colliders are examined, nearest first.
    int capacity = 0;

    void strike(float damage, GameObject* source, float force) const;
};

}  // namespace vexa
