// The solver's world in which ragdolls fall: gravity and a flat ground, and nothing of the game.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/scene/Engine.h"
#include "engine/scene/RunningList.h"

namespace vexa {

class Ragdoll;

class RagdollWorld : public System {
public:
    RagdollWorld();
    ~RagdollWorld() override;

    void fixedStep() override;

    /// It will meet the ground, but no other limb.
    void addLimb(btRigidBody& limb);
    btDiscreteDynamicsWorld& solver() { return world_; }

    RunningList<Ragdoll> ragdolls;

private:
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver constraints_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &constraints_, &configuration_};
    btStaticPlaneShape groundShape_{{0, 1, 0}, 0};
    btRigidBody ground_{0, nullptr, &groundShape_};
};

}  // namespace vexa
