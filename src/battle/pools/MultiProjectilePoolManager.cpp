#include "battle/pools/MultiProjectilePoolManager.h"

#include "battle/projectiles/Projectile.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(MultiProjectilePoolManager, item, item2, startNumber);

void MultiProjectilePoolManager::onCreate() {
    list_type.fill(object(), item, startNumber);
    list_type2.fill(object(), item2, startNumber);
}

Projectile& MultiProjectilePoolManager::Trigger(Vec3 position, Quat rotation, int nextMultiProjectileIndex, int type) {
    Projectile& shot = (type == 1 ? list_type : list_type2).take(position, rotation);
    for (int i = 0; i < shot.object().childCount(); ++i)
        shot.object().child(i).setActive(i == nextMultiProjectileIndex);
    return shot;
}

}  // namespace vexa
