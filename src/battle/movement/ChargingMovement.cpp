/*
 * Alternates between chasing an enemy and running on past it. Move records the enemy on each step,
 * Attacked swaps it for a fixed point, and ResetAttacked restores the chase after the charge time.
 * Attacked therefore has no effect before the first Move with a target.
 */
#include "battle/movement/ChargingMovement.h"

#include "battle/movement/DestinationSetter.h"
#include "battle/unit/AllReferencesManager.h"
#include "battle/unit/BotMovement.h"
#include "engine/nav/PathAgent.h"

namespace vexa {
namespace {

constexpr float chargeLength = 40;  // Behind the enemy, as the enemy faces.

}  // namespace

void ChargingMovement::onEnable() {
    attacked = false;
    enamyTrans = nullptr;
}

void ChargingMovement::Move(MovementState currentMovementState, BotMovement& target) {
    if (!initialized_ || currentMovementState == MovementState::IDLE) return;
    BasicMovement::Move(currentMovementState, target);
    enamyTrans = target.object();
    // During a charge the setter must have no target, or it would ignore targetPos.
    follow(attacked ? nullptr : enamyTrans.get());
    referencesManager->agent->endReachedDistance = 0;
    referencesManager->agent->charging = attacked;
}

void ChargingMovement::Attacked() {
    if (attacked || !enamyTrans) return;
    attacked = true;
    DestinationSetter& setter = *referencesManager->destinationSetter;
    setter.target = nullptr;
    // An enemy at z = 100 facing towards lower z puts the point at z = 140, beyond it for a unit
    // attacking head-on.
    setter.targetPos = enamyTrans->position() - chargeLength * enamyTrans->forward();
    referencesManager->agent->charging = true;
    start("ResetAttacked", ResetAttacked());
}

Sequence ChargingMovement::ResetAttacked() {
    co_await seconds(chargeSeconds_);
    // Move keeps enamyTrans current during the charge, so this may be a newer enemy than the one
    // struck.
    referencesManager->destinationSetter->target = enamyTrans;
    referencesManager->agent->charging = attacked = false;
}

}  // namespace vexa
