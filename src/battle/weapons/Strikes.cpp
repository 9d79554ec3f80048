/*
 * Resolves colliders to living units and deals blast damage. A collider counts if it is tagged as
 * a body and the game controller knows a unit under its object's name. Melee contacts are filtered
 * by side in livingEnemy, whereas a blast leaves the choice of side to its layer mask.
 */
#include "battle/weapons/Strikes.h"

#include <algorithm>
#include <array>

#include "battle/controller/GameController.h"
#include "battle/unit/AllReferencesManager.h"
#include "battle/unit/BotMovement.h"
#include "engine/physics/Queries.h"

namespace vexa {
namespace {

constexpr int largestCapacity = 256;

// The lookup goes by the collider's object name, so a body must bear the name under which its unit
// is registered. Without a controller no unit is found.
BotMovement* livingUnit(const Collider& collider) {
    const GameController* controller = AllReferencesManager::GAME_CONTROLLER;
    BotMovement* unit = controller && isBody(collider) ? controller->GetBotMovement(collider.object().name) : nullptr;
    return unit && !unit->isDead ? unit : nullptr;
}

}  // namespace

bool isBody(const Collider& collider) {
    return collider.object().tag == "Player";
}

BotMovement* livingEnemy(const Collider& collider, bool blueSide) {
    BotMovement* unit = livingUnit(collider);
    return unit && unit->isPlayer != blueSide ? unit : nullptr;
}

void Blast::strike(float damage, GameObject* source, float force) const {
    // On the stack, because a hit can kill and so set off another blast, even of the same weapon.
    std::array<Collider*, largestCapacity> buffer;
    // Limits the query to the buffer: a capacity of 300 examines 256 colliders, and a negative one
    // examines none.
    const auto found = std::span(buffer).first(std::clamp(capacity, 0, largestCapacity));
    for (const Collider* collider : found.first(physics::overlapSphere(center, radius, found, layers))) {
        // Life is tested at each step rather than beforehand, since an earlier hit in this loop
        // may have killed a later unit.
        if (BotMovement* unit = livingUnit(*collider)) unit->ReceiveDamage(damage, source, force, false);
    }
}

}  // namespace vexa
