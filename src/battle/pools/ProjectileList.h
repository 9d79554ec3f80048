// The pooled copies of one projectile template. A copy is free while it is inactive; the first free one is handed
// out, and the list grows by one when there is none.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

namespace vexa {

class GameObject;
class Projectile;

class ProjectileList {
public:
    /// Makes `count` hidden copies of `item` as children of `pool`. Without an item the list stays empty.
    void fill(GameObject& pool, const GameObject* item, int count);

    /// Places a free copy, at this size in the world, and activates it.
    Projectile& take(Vec3 position, Quat rotation, Vec3 scale);
    /// The same at the template's size.
    Projectile& take(Vec3 position, Quat rotation) { return take(position, rotation, startScale_); }
    void takeBackAll();

    int size() const { return int(copies_.size()); }

private:
    Projectile& AddToList();

    GameObject* pool_ = nullptr;
    const GameObject* item_ = nullptr;
    Vec3 startScale_{1};
    std::vector<Ref<Projectile>> copies_;
};

}  // namespace vexa
