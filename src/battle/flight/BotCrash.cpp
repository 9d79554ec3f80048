/*
 * Turns a collision with a living enemy into damage for both units. InitBot has to run first,
 * since the handler does nothing without a hub. One timestamp serves all enemies, so ramming a
 * second one within the interval has no effect.
 */
#include "battle/flight/BotCrash.h"

#include "battle/controller/GameController.h"
#include "battle/unit/AllReferencesManager.h"
#include "battle/unit/BotMovement.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"

namespace vexa {
namespace {

constexpr float crashForce = 0.04f;

}  // namespace

VEXA_COMPONENT(BotCrash, timeBetween_Collide, start_damage, receive_damage);

void BotCrash::InitBot(AllReferencesManager& hub) {
    referencesManager = hub;
    // Lets the first collision of a battle count without waiting out the interval.
    lastTime_Collide = longAgo;
}

void BotCrash::onCollisionEnter(Collider& other) {
    const float now = gameClock().now();
    if (!referencesManager || now - lastTime_Collide < timeBetween_Collide || other.object().tag != "Player") return;
    BotMovement* rammed = AllReferencesManager::GAME_CONTROLLER->GetBotMovement(other.object().name);
    if (!rammed || rammed->isPlayer == referencesManager->IsPlayer() || rammed->isDead) return;

    // Stamped only after the checks, so touching a friend or a wreck doesn't use up the interval.
    lastTime_Collide = now;
    rammed->ReceiveDamage(start_damage, &object(), crashForce, false);
    referencesManager->Crashed();
    referencesManager->botMovement->ReceiveDamage(receive_damage, &rammed->object(), crashForce, false);
}

}  // namespace vexa
