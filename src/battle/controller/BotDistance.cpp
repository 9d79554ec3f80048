/*
 * Keeps a unit's closest living enemy with the distance to it; the stored distance goes stale as
 * units move, so it is measured again before a candidate is compared.
 */
#include "battle/controller/BotDistance.h"

#include "battle/controller/GameController.h"
#include "battle/unit/BotInfo.h"
#include "battle/unit/BotMovement.h"

namespace vexa {

bool BotDistance::hasLivingEnemy() const {
    return enemy && enemy->botMovement && !enemy->botMovement->isDead;
}

void BotDistance::CalculateDistance() {
    distance = hasLivingEnemy() ? GameController::CalculateDistance(*player, *enemy) : unknown;
}

void BotDistance::CheckPutClosestTarget(BotInfo& who, float dist) {
    constexpr double takeOverMargin = 0.1;
    // With a living enemy at 10.0, a candidate at 9.95 is refused and one at 9.8 is taken.
    if (hasLivingEnemy() && double(distance - dist) <= takeOverMargin) return;
    enemy = &who;
    distance = dist;
}

}  // namespace vexa
