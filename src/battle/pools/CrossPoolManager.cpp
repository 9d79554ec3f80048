/*
 * Creates its markers, inactive and as children of the pool, once on creation; the reset
 * deactivates every one.
 */
#include "battle/pools/CrossPoolManager.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(CrossPoolManager, cross, startNumber);

void CrossPoolManager::onCreate() {
    for (int i = 0; i < startNumber; ++i) list.emplace_back(instantiateInactive(*cross, &object()));
}

void CrossPoolManager::ResetEverything() {
    for (GameObject* marker : list) marker->setActive(false);
}

}  // namespace vexa
