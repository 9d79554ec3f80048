// The pool of one kind of projectile, in up to three level variants and a skill variant. Launchers find it by its
// object's tag.
#pragma once

#include "battle/pools/ProjectileList.h"
#include "engine/scene/Component.h"

namespace vexa {

class BasicPoolManager : public Component {
public:
    Ref<GameObject> item_level1, item_level2, item_level3, item_skill;
    /// Of each variant.
    int startNumber = 0;

    ProjectileList list_level1, list_level2, list_level3, list_skill;

    void onCreate() override;

    /// Hands out an active projectile, ready to be launched. A variant that the pool lacks is served by the nearest
    /// level below it.
    Projectile& Trigger(Vec3 position, Quat rotation, int level, bool skill);
    Projectile& Trigger(Vec3 position, Quat rotation, int level, Vec3 scale, bool skill);
    /// Takes every projectile back.
    void ResetEverything();

private:
    ProjectileList& listFor(int level, bool skill);
};

}  // namespace vexa
