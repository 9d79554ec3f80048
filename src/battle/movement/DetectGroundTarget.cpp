/*
 * Fires the attack animation when something enters the volume. The handler doesn't look at what
 * entered, so telling the sides apart rests on the layer.
 */
#include "battle/movement/DetectGroundTarget.h"

#include "battle/animation/AnimationHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Layers.h"

namespace vexa {

VEXA_COMPONENT(DetectGroundTarget, thisAnimator);

void DetectGroundTarget::Begin(bool isPlayer) {
    // Set before activation, so that the first contacts already use the right layer.
    object().setLayer(layerIndex(isPlayer ? "DetectBot2" : "DetectBot"));
    object().setActive(true);
}

void DetectGroundTarget::Stop() {
    object().setActive(false);
}

void DetectGroundTarget::onTriggerEnter(Collider& /*other*/) {
    thisAnimator->setTrigger(AnimationHash::FLY_ATTACK);
}

}  // namespace vexa
