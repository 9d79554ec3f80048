/*
 * Sets the speed, stopping distances and facing of a unit on behalf of the drivers derived from
 * it. Initialize opens the gate that Move and RotateToTarget check. From then on Move sets the
 * agent's top speed, follow gives it a destination, and RotateToTarget decides from the line of
 * sight how near it must go. While the agent is travelling it does the turning itself; on arrival
 * RotateLogic takes over.
 */
#include "battle/movement/BasicMovement.h"

#include "battle/movement/DestinationSetter.h"
#include "battle/unit/AllReferencesManager.h"
#include "battle/unit/BotMovement.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics/Queries.h"

namespace vexa {
namespace {

constexpr float metresPerSpeedPoint = 0.25f;
constexpr float stepPerSpeedPoint = 0.008f;
constexpr float flightSpeed = 15;
constexpr float eyeHeight = 1.5f;
constexpr float sightHalfWidth = 0.5f;
constexpr float sightLength = 1000;
constexpr float facingCosine = 0.99f;
constexpr float degreesPerRatePoint = 0.05f;

// Only the nearest hit counts, so a unit standing in front of a tree leaves the view open, as does
// hitting nothing.
bool sceneryComesFirst(const Ray& ray) {
    static const LayerMask scenery = LayerMask::of({"Obstacles", "tree"});
    const auto hit = physics::raycast(ray, sightLength);
    return hit && scenery.contains(hit->collider->object().layer());
}

// A cosine of 0.99 means within about 8 degrees.
bool ShouldLookAt(const GameObject& part, Vec3 aim) {
    return glm::dot(part.forward(), aim) >= facingCosine;
}

/// 1 to turn right, -1 to turn left.
float FixRotateSign(const GameObject& part, Vec3 aim) {
    return glm::dot(part.right(), aim) <= 0 ? -1 : 1;
}

}  // namespace

void BasicMovement::onCreate() {
    referencesManager = object().require<AllReferencesManager>();
}

void BasicMovement::Initialize(float run, float walk, float turnRate) {
    runSpeed = movementSpeed = run;
    walkSpeed = walk;
    // Doubled because half of the turning steps are skipped, which keeps the average rate the
    // same.
    rotateSpeed = skipRotateFrame ? 2 * turnRate : turnRate;
    rotateFlag = false;
    referencesManager->agent->enableRotation = true;
    initialized_ = true;
}

void BasicMovement::setRunSpeed(float speed) {
    runSpeed = speed;
    // Replaces the walking speed given to Initialize, so even ResetMovementSpeed leaves the unit
    // walking at half its run.
    walkSpeed = speed / 2;
}

void BasicMovement::Move(MovementState currentMovementState, BotMovement& /*target*/) {
    if (!initialized_) return;
    const bool flying = currentMovementState == MovementState::FLY;
    // A speed of 8 becomes 2 for the agent, while flight ignores the unit's own speed.
    referencesManager->agent->maxSpeed = flying ? flightSpeed : speedIn(currentMovementState) * metresPerSpeedPoint;
}

void BasicMovement::Move(MovementState currentMovementState) {
    if (!initialized_) return;
    // The step is a fixed distance per call, not scaled by time: a speed of 10 moves the unit
    // 0.08.
    object().setPosition(object().position() + object().forward() * speedIn(currentMovementState) * stepPerSpeedPoint);
}

void BasicMovement::follow(GameObject* target) {
    DestinationSetter& setter = *referencesManager->destinationSetter;
    PathAgent& agent = *referencesManager->agent;
    setter.target = target;
    if (agent.enabled()) return;
    agent.setEnabled(true);
    // The setter ignores a disabled agent, so a newly enabled one is given its destination here
    // instead of waiting for the next update.
    setter.onUpdate();
}

// The two rays run parallel, half a unit to each side and 1.5 above the ground position, so a gap
// must be about as wide as a body to count as clear.
bool BasicMovement::CheckObstacles(Vec3 mePos, Vec3 armyPos) const {
    const Vec3 eye = mePos + eyeHeight * axis::up;
    const Vec3 aside = object().right() * sightHalfWidth;
    const Vec3 direction = armyPos - mePos;
    return sceneryComesFirst({eye - aside, direction}) || sceneryComesFirst({eye + aside, direction});
}

void BasicMovement::RotateToTarget(Vec3 targetEnemyPos) {
    if (skipRotateFrame) {
        // Initialize clears the flag, so the first call is skipped, the second turns, the third is
        // skipped again.
        rotateFlag = !rotateFlag;
        if (rotateFlag) return;
    }
    RotateToTarget(targetEnemyPos, true);
}

void BasicMovement::RotateToTarget(Vec3 targetEnemyPos, bool mainTransform) {
    if (!initialized_) return;
    const AllReferencesManager& hub = *referencesManager;
    PathAgent& agent = *hub.agent;

    // A unit walks on until it sees its target. One that cannot walk shoots anyway, or its fight might never end.
    const bool blocked = !agent.pinned && CheckObstacles(object().position(), targetEnemyPos);
    // Zero distances keep the agent closing in while the view is blocked; the unit's own distances
    // come back once it is clear.
    agent.slowdownDistance = blocked ? 0 : hub.botMovement->ResetWalkDistance;
    agent.endReachedDistance = blocked ? 0 : hub.botMovement->hitDistance;

    // Path and target must not both steer: the agent turns the unit on the way, the code below
    // once it has arrived.
    agent.enableRotation = !agent.reachedEndOfPath();
    if (!agent.reachedEndOfPath()) return;
    if (mainTransform) return RotateLogic(hub.rotateTransform ? *hub.rotateTransform : object(), targetEnemyPos);
    for (const auto& part : hub.secondaryRotateTransforms) RotateLogic(*part, targetEnemyPos);
}

void BasicMovement::RotateLogic(GameObject& part, Vec3 targetEnemyPos) const {
    const Vec3 place = part.position();
    // Taking the part's own height flattens the aim, so parts turn only sideways and don't tilt
    // towards higher or lower targets.
    const Vec3 aim = normalized(Vec3(targetEnemyPos.x, place.y, targetEnemyPos.z) - place);
    if (ShouldLookAt(part, aim)) return part.setRotation(lookRotation(aim));
    // A rotateSpeed of 40 turns the part 2 degrees per call, until it is close enough to snap onto
    // the aim.
    part.setRotation(aroundAxis(axis::up, rotateSpeed * FixRotateSign(part, aim) * degreesPerRatePoint) *
                     part.rotation());
}

void BasicMovement::ResetEverything() {
    // Looks the hub up itself, so it doesn't depend on onCreate having run.
    const auto& hub = object().require<AllReferencesManager>();
    if (hub.rotateTransform) hub.rotateTransform->setLocalRotation(noRotation);
    for (const auto& part : hub.secondaryRotateTransforms) part->setLocalRotation(noRotation);
}

}  // namespace vexa
