/*
 * Keeps one list of copies per variant and serves each request from the list that listFor picks.
 * The lists are filled on creation, and both forms of Trigger differ only in the size of the shot.
 */
#include "battle/pools/BasicPoolManager.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(BasicPoolManager, item_level1, item_level2, item_level3, item_skill, startNumber);

void BasicPoolManager::onCreate() {
    list_level1.fill(object(), item_level1, startNumber);
    list_level2.fill(object(), item_level2, startNumber);
    list_level3.fill(object(), item_level3, startNumber);
    list_skill.fill(object(), item_skill, startNumber);
}

Projectile& BasicPoolManager::Trigger(Vec3 position, Quat rotation, int level, bool skill) {
    return listFor(level, skill).take(position, rotation);
}

Projectile& BasicPoolManager::Trigger(Vec3 position, Quat rotation, int level, Vec3 scale, bool skill) {
    return listFor(level, skill).take(position, rotation, scale);
}

// A skill shot without a skill template falls through to the level checks. Level 3 without its own
// template tries level 2, then level 1; if that is missing too, take throws.
ProjectileList& BasicPoolManager::listFor(int level, bool skill) {
    if (skill && item_skill) return list_skill;
    if (level >= 3 && item_level3) return list_level3;
    return level >= 2 && item_level2 ? list_level2 : list_level1;
}

void BasicPoolManager::ResetEverything() {
    for (ProjectileList* list : {&list_level1, &list_level2, &list_level3, &list_skill}) list->takeBackAll();
}

}  // namespace vexa
