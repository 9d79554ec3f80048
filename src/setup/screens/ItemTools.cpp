/*
 * Sets its object's local scale to 1 on all axes at start.
 */
#include "setup/screens/ItemTools.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/GameObject.h"

namespace vexa {

VEXA_COMPONENT(ItemTools);

void ItemTools::onStart() {
    object().setLocalScale(Vec3(1));
}

}  // namespace vexa
