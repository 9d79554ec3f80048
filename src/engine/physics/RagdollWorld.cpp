/*
 * Runs the Bullet world of the ragdolls: it steps the solver, then lets the ragdolls read their
 * new places.
 */
#include "engine/physics/RagdollWorld.h"

#include "engine/physics/Ragdoll.h"
#include "engine/scene/Clock.h"

namespace vexa {
namespace {

/// Stronger than real gravity, or toy-sized figures seem to float.
constexpr float gravity = 16;
constexpr int solverRounds = 6;
constexpr int groundGroup = 1, limbGroup = 2;

}  // namespace

RagdollWorld::RagdollWorld() : System(Stage::Effects) {
    world_.setGravity({0, -gravity, 0});
    world_.getSolverInfo().m_numIterations = solverRounds;
    ground_.setFriction(1);
    world_.addRigidBody(&ground_, groundGroup, limbGroup);
}

RagdollWorld::~RagdollWorld() {
    // The ground is destroyed before the world, so it has to leave it first.
    world_.removeRigidBody(&ground_);
}

void RagdollWorld::addLimb(btRigidBody& limb) {
    world_.addRigidBody(&limb, limbGroup, groundGroup);
}

void RagdollWorld::fixedStep() {
    // The ground alone counts as one object. Zero substeps make Bullet advance by exactly the
    // given time.
    if (world_.getNumCollisionObjects() > 1) world_.stepSimulation(Clock::fixedDelta, 0);
    ragdolls.forEach([](Ragdoll& ragdoll) { ragdoll.afterStep(); });
}

}  // namespace vexa
