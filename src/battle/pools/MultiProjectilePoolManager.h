// The pool of a volley rack: two kinds of projectile, whose children are alternative looks. Each shot of a salvo
// shows one of them.
#pragma once

#include "battle/pools/ProjectileList.h"
#include "engine/scene/Component.h"

namespace vexa {

class MultiProjectilePoolManager : public Component {
public:
    Ref<GameObject> item, item2;
    /// Of each kind.
    int startNumber = 0;

    ProjectileList list_type, list_type2;

    void onCreate() override;

    /// Hands out an active projectile of type 1 or 2 that shows only the child of that index.
    Projectile& Trigger(Vec3 position, Quat rotation, int nextMultiProjectileIndex, int type);
    /// The same at this size in the world.
    Projectile& Trigger(Vec3 position, Quat rotation, Vec3 scale, int nextMultiProjectileIndex, int type);
};

}  // namespace vexa
