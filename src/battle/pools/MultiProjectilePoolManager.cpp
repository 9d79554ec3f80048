/*
 * Serves shots from two lists of copies and picks the look of each by switching its children. The
 * look is chosen on every request because a reused copy still shows the child of its previous
 * shot.
 */
#include "battle/pools/MultiProjectilePoolManager.h"

#include "battle/projectiles/Projectile.h"
#include "engine/scene/ComponentType.h"

namespace vexa {
namespace {

Projectile& showOnlyChild(Projectile& shot, int index) {
    // An index without a matching child hides them all.
    for (int i = 0; i < shot.object().childCount(); ++i) shot.object().child(i).setActive(i == index);
    return shot;
}

}  // namespace

VEXA_COMPONENT(MultiProjectilePoolManager, item, item2, startNumber);

void MultiProjectilePoolManager::onCreate() {
    list_type.fill(object(), item, startNumber);
    list_type2.fill(object(), item2, startNumber);
}

Projectile& MultiProjectilePoolManager::Trigger(Vec3 position, Quat rotation, int nextMultiProjectileIndex, int type) {
    // Any type other than 1 draws from the second list.
    return showOnlyChild((type == 1 ? list_type : list_type2).take(position, rotation), nextMultiProjectileIndex);
}

Projectile& MultiProjectilePoolManager::Trigger(Vec3 position, Quat rotation, Vec3 scale, int nextMultiProjectileIndex,
                                                int type) {
    return showOnlyChild((type == 1 ? list_type : list_type2).take(position, rotation, scale),
                         nextMultiProjectileIndex);
}

}  // namespace vexa
