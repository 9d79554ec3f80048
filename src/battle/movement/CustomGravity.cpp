/*
 * Looks up the rigid body once on creation, then pushes it down on every physics step.
 */
#include "battle/movement/CustomGravity.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(CustomGravity, gravity);

void CustomGravity::onCreate() {
    thisRB = object().require<Rigidbody>();
}

void CustomGravity::onFixedUpdate() {
    thisRB->addForce(-gravity * axis::up);
}

}  // namespace vexa
