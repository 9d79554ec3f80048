/*
 * Sends the unit after a target that can play and halts it otherwise, adapting melee range to the
 * size of both bodies.
 */
#include "battle/movement/HumanMovement.h"

#include "battle/unit/AllReferencesManager.h"
#include "battle/unit/BotMovement.h"
#include "engine/nav/PathAgent.h"
#include "engine/scene/ComponentType.h"

namespace vexa {
namespace {

// Beyond the point where two bodies touch.
constexpr float meleeReach = 1;
constexpr float meleeWalk = 2;

float bodyRadius(const BotMovement& unit) {
    return unit.referencesManager->agent->radius * unit.object().localScale().x;
}

}  // namespace

VEXA_COMPONENT(HumanMovement, isStationary);

void HumanMovement::Initialize(float run, float walk, float turnRate) {
    BasicMovement::Initialize(run, walk, turnRate);
    // Pinning also makes the base class skip its sight check, so the unit fights from where it
    // stands.
    if (isStationary) referencesManager->agent->pinned = true;
}

void HumanMovement::Move(MovementState currentMovementState, BotMovement& target) {
    if (!initialized_) return;
    BotMovement& self = *referencesManager->botMovement;
    if (self.isMelee) {
        // Worked out on each step because targets differ in size. Radii of 0.5 at scales 1 and 2
        // touch at 1.5, giving a hit distance of 2.5 and a walk distance of 3.5. Ranged units keep
        // their own distances.
        const float touching = bodyRadius(target) + bodyRadius(self);
        self.hitDistance = touching + meleeReach;
        self.walkDistance = touching + meleeWalk;
    }
    if (target.CanPlay()) {
        follow(&target.object());
    } else {
        self.halt();
    }
    BasicMovement::Move(currentMovementState, target);
}

}  // namespace vexa
