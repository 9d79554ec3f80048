/*
 * Drives one unit from its preparation to its death. Begin starts the battle; from then on each
 * frame picks the target and the state, and each physics step passes them to the movement driver
 * through the shared references manager. Flight suspends this choice until StopFlying. Hits go
 * through the vulnerability test and loseHealth to Die, which marks the unit dead and shuts down
 * its weapon, colliders and path agent. Skills take part through the hooks, which are called at
 * fixed points of this path.
 */
#include "battle/unit/BotMovement.h"

#include <algorithm>

#include "battle/controller/GameController.h"
#include "battle/movement/DestinationSetter.h"
#include "battle/unit/AllReferencesManager.h"
#include "battle/unit/BotAttack.h"
#include "battle/unit/BotInfo.h"
#include "battle/unit/BotInfoSetUp.h"
#include "engine/core/Random.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"

namespace vexa {
namespace {

constexpr float firstAttackDelay = 0.1f;
constexpr float mountedExtraReach = 2;
constexpr float flightSeconds = 5;

float now() {
    return gameClock().now();
}

}  // namespace

VEXA_COMPONENT(BotMovement, headCamera, walkDistance, hitDistance, attackDistances, timeBetweenAttacks, rotateSpeed,
               canFly, minTimeBetween_Fly, maxTimeBetween_Fly, keepKinematic, hasBigCollider, isMelee);

// Life cycle

void BotMovement::onCreate() {
    referencesManager = object().require<AllReferencesManager>();
    referencesManager->findParts();
    for (Collider* collider : object().getAll<Collider>()) thisColliders.emplace_back(collider);
    MakeKinematic();
    m_health = health;
    // Keeps the template's distances, since ChangeWalkDis and ChangeHitDis overwrite the working
    // ones and the unit is used again.
    ResetWalkDistance = walkDistance;
    ResetHitDistance = hitDistance;
}

void BotMovement::onEnable() {
    // Clears the bonus of the last battle. AddBaseHealth must therefore come after activation, and
    // before InitHeath, which reads the bonus.
    BaseAddHealth = 0;
    enableColliders(true);
    halt();
    PathAgent& agent = *referencesManager->agent;
    agent.slowdownDistance = ResetWalkDistance;
    agent.endReachedDistance = ResetHitDistance;
}

void BotMovement::onDisable() {
    cancelInvoke("FlyEnded");  // It would cut the first flight of the next battle short.
}

void BotMovement::ResetVariables() {
    enableColliders(true);
    Rigidbody& body = *referencesManager->thisRB;
    // The body was made kinematic on creation, on setting up and on death; here it is handed back
    // to physics unless the template forbids it.
    if (!keepKinematic) body.isKinematic = false;
    body.velocity = Vec3(0);
    hasCameraOnHead = isDead = false;
    targetEnemy = nullptr;
    distanceFromTarget = 0;
    m_health = health;
    currentMovementState = MovementState::IDLE;
}

void BotMovement::ResetEverything() {
    ResetVariables();
    referencesManager->ResetEverything();
}

void BotMovement::Begin() {
    referencesManager->InitiazeMovement(runSpeed, walkSpeed, rotateSpeed);
    GameBeginAction();
    referencesManager->InitializeWeapons();
    // The stamp lies slightly in the future, so the first attack waits for the delay plus a whole
    // interval: with an interval of 1.5 seconds it can come 1.6 seconds after this call.
    lastTime_Attack = now() + firstAttackDelay;
    // With both at 0 the waiting time has already passed, so a unit that can fly takes off at its
    // first decision.
    lastTime_Fly = timeBetween_Fly = 0;
}

// A flight outlasts the end of the battle, so that a unit is not stopped in the air; it becomes
// idle once StopFlying has ended the flight.
bool BotMovement::CanPlay() const {
    return !isDead && (AllReferencesManager::GAME_CONTROLLER->canPlay || flying());
}

// Deciding and moving

void BotMovement::onUpdate() {
    if (isDead) return;
    if (!CanPlay()) {
        currentMovementState = MovementState::IDLE;
        halt();
    } else if (!flying()) {
        // The target comes first because the choice of state depends on it. Neither runs in
        // flight, so the unit keeps its target and the FLY state.
        CheckForTarget();
        FindMovementState();
    }
    Animate();
}

void BotMovement::onFixedUpdate() {
    BotMovement* target = targetEnemy;
    if (!target || !CanPlay()) return;
    referencesManager->Move(currentMovementState, *target);
    if (!flying()) referencesManager->RotateToTarget(target->object().position());
}

void BotMovement::CheckForTarget() {
    const BotInfo* nearest = thisBotInfo ? GameController::GetNearestTarget(*thisBotInfo) : nullptr;
    targetEnemy = nearest ? nearest->botMovement : nullptr;
    if (!nearest) halt();
}

// Flight takes precedence over fighting. Without a target a ranged unit waits, while the others
// keep an advancing state.
void BotMovement::FindMovementState() {
    if (canFly && now() - lastTime_Fly >= timeBetween_Fly) {
        StartFlying();
    } else if (targetEnemy) {
        currentMovementState = stateTowardsTarget();
    } else if (referencesManager->IsRanged()) {
        currentMovementState = MovementState::IDLE;
    } else {
        currentMovementState = walkDistance > 0 ? MovementState::MOVE_FORWARD : MovementState::RUN;
    }
}

MovementState BotMovement::stateTowardsTarget() {
    // The distance must be fresh before it is read. The hook runs next, ahead of the test of
    // reach, so a skill that changes hitDistance in it affects this very decision for a mounted
    // unit.
    thisBotInfo->closestEnemy.CalculateDistance();
    distanceFromTarget = thisBotInfo->closestEnemy.distance;
    FindMoveMentAction(distanceFromTarget);

    const AllReferencesManager& hub = *referencesManager;
    const bool mounted = hub.horseMovement || hub.chariotMovement;
    // Mounted units measure reach directly, with 2 added: a hitDistance of 3 reaches targets
    // closer than 5. The rest rely on the path agent's own arrival test.
    const bool inReach = mounted ? distanceFromTarget < hitDistance + mountedExtraReach : hub.agent->reachedEndOfPath();
    if (inReach && !targetEnemy->flying()) {
        // ATTACK stays the answer in each frame until Attacked restarts the interval; after that
        // the unit idles in reach. An attack at 10 with an interval of 2 allows the next at 12.
        return now() - lastTime_Attack >= _timeBetweenAttacks ? MovementState::ATTACK : MovementState::IDLE;
    }
    return distanceFromTarget <= hub.agent->slowdownDistance ? MovementState::MOVE_FORWARD : MovementState::RUN;
}

int BotMovement::GetAttackID() const {
    if (attackDistances.empty()) return -1;
    int id = 0;
    // The loop does not stop at a match, so later entries override earlier ones. With distances 10
    // and 4, a target at 3 gives 2, one at 7 gives 1 and one at 12 gives 0.
    for (int i = 0; i < int(attackDistances.size()); ++i) {
        if (distanceFromTarget <= attackDistances[i].hitDitance) id = i + 1;
    }
    return id;
}

void BotMovement::Attacked() {
    lastTime_Attack = now();
}

void BotMovement::Animate() {
    referencesManager->Animate();
}

void BotMovement::halt() {
    // The unit becomes its own destination, so no earlier target remains to be followed.
    referencesManager->destinationSetter->target = object();
    referencesManager->agent->setEnabled(false);
}

// Flight

void BotMovement::StartFlying() {
    currentMovementState = MovementState::FLY;
    referencesManager->agent->airborne = true;
    referencesManager->FlyBegan();
    // The timer only asks the references manager to end the flight. The unit counts as flying, and
    // cannot be hit, until StopFlying is called.
    invoke("FlyEnded", flightSeconds, [this] { FlyEnded(); });
}

void BotMovement::FlyEnded() {
    referencesManager->FlyEnded();
}

void BotMovement::StopFlying() {
    // A unit that died must keep the DEAD state when its flight is wound up.
    if (!isDead) currentMovementState = MovementState::IDLE;
    referencesManager->agent->airborne = false;
    lastTime_Fly = now();
    // A new pause is drawn after each flight, counted from the landing.
    timeBetween_Fly = rulesRandom().range(minTimeBetween_Fly, maxTimeBetween_Fly);
}

// Damage and death

void BotMovement::ReceiveDamage(float damage, GameObject* fromObj, float force, bool isArrow) {
    if (vulnerable()) loseHealth(ReceiveDamageAction(damage, fromObj, isArrow), fromObj, force);
}

void BotMovement::FromReceiveDamage(float damage, GameObject* fromObj) {
    if (vulnerable()) loseHealth(damage, fromObj, 0);
}

void BotMovement::loseHealth(float amount, GameObject* source, float force) {
    m_health -= amount;
    if (m_health > 0 || isDead) return;  // The skills' filter may have killed it already, by a burn.
    // Without a source the unit's own position stands in as the origin of the blow. DieAction
    // follows here because Die does not call it; other callers of Die must do so themselves.
    Die((source ? *source : object()).position(), force);
    DieAction(source);
}

void BotMovement::Die(Vec3 fromPosition, float force) {
    if (isDead) return;
    // Set before anything else, so that whatever the steps below set off finds the unit dead and a
    // nested call returns at once. The state likewise changes before Animate, which would
    // otherwise show the old one.
    isDead = true;
    hasCameraOnHead = false;
    currentMovementState = MovementState::DEAD;
    Animate();
    referencesManager->botAttack->Reset_Melee();
    AllReferencesManager::GAME_CONTROLLER->BotDied(thisBotInfo);
    enableColliders(false);
    MakeKinematic();
    referencesManager->Die(fromPosition, force);
    if (thisBotInfo) thisBotInfo->botInfoUpgrades->CloseSpriteLvL();  // The developer modes fight with badges on.
    halt();
}

void BotMovement::MakeKinematic() {
    Rigidbody& body = *referencesManager->thisRB;
    body.isKinematic = true;
    body.velocity = Vec3(0);
}

void BotMovement::enableColliders(bool enabled) {
    for (const auto& collider : thisColliders) collider->setEnabled(enabled);
}

// Stats

void BotMovement::InitHeath(float fullHealth) {
    health = fullHealth;
    // The bonus lies on top of full health: 100 with a bonus of 20 starts at 120, while health
    // stays 100.
    m_health = fullHealth + BaseAddHealth;
}

void BotMovement::InitMovementSpeed(float speed) {
    runSpeed = speed;
    walkSpeed = speed / 2;
}

void BotMovement::InitAttackSpeed(float percent) {
    // A percent of 1 leaves the template's interval, and larger values shorten it: 1.25 turns 2
    // seconds into 1.5. It starts from the template's value, so repeated calls do not add up.
    _timeBetweenAttacks = timeBetweenAttacks - (percent - 1) * timeBetweenAttacks;
}

void BotMovement::AddHealth(float add) {
    m_health = std::min(m_health + add, health);
}

}  // namespace vexa
