/*
 * Lends out copies by switching them active and sees them as free again once they are inactive.
 * fill has to run before take, which needs the pool's scale.
 */
#include "battle/pools/ProjectileList.h"

#include <algorithm>

#include "battle/projectiles/Projectile.h"
#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"

namespace vexa {

void ProjectileList::fill(GameObject& pool, const GameObject* item, int count) {
    pool_ = &pool;
    item_ = item;
    if (!item) return;
    startScale_ = item->localScale();
    for (int i = 0; i < count; ++i) AddToList();
}

Projectile& ProjectileList::AddToList() {
    // Reached by a pool without a template only when a shot is asked for, since fill returns
    // early.
    if (!item_) throw Error("a projectile pool lacks the template of the shot that was asked for");
    return *copies_.emplace_back(instantiateInactive(*item_, pool_).require<Projectile>());
}

Projectile& ProjectileList::take(Vec3 position, Quat rotation, Vec3 scale) {
    const auto free =
        std::ranges::find_if(copies_, [](const Ref<Projectile>& copy) { return !copy->object().active(); });
    Projectile& shot = free != copies_.end() ? **free : AddToList();
    // Cancels the pool's own scale, taken as uniform: size 1 in a pool scaled by 2 becomes 0.5.
    shot.object().setLocalScale(scale / pool_->localScale().x);
    shot.object().setRotation(rotation);
    shot.object().setPosition(position);
    // Activated last, so the shot appears already in place.
    shot.object().setActive(true);
    return shot;
}

void ProjectileList::takeBackAll() {
    for (Projectile* copy : copies_) {
        copy->ResetEverything();
        copy->object().setLocalScale(startScale_);
    }
}

}  // namespace vexa
