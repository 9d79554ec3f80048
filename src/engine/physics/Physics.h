// The physics that the rules can see: each step it moves the bodies and then reports contacts, all in
// `Component::order`. It keeps no solver state, so equal worlds give equal results whatever came before.
#pragma once

#include <array>

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/RunningList.h"

namespace vexa {

class Physics : public System {
public:
    static constexpr float gravity = 9.81f;

    struct Found {
        Collider* collider;
        float rank;  // Lower comes first.
        Vec3 normal;
    };

    /// Reads which layers meet from the content file "settings/physics".
    Physics();

    void fixedStep() override;
    void lateUpdate() override;
    /// Puts each body between its last two steps, until everything is drawn.
    void draw() override;

    /// The solid colliders on those layers that touch the shape, nearest first. Valid until the next search.
    const std::vector<Found>& findTouching(const Shape& shape, LayerMask mask);
    /// Those that it touches on its way, ranked by the fraction of the motion.
    const std::vector<Found>& findAlong(const Shape& shape, Vec3 motion, LayerMask mask);
    LayerMask layersMeeting(const Collider& collider) const;

    ColliderIndex solids;
    RunningList<Collider> triggers;
    RunningList<Rigidbody> bodies;

private:
    class Restorer;

    const std::vector<Found>& sortFound();
    void undoDrawing();

    std::array<LayerMask, 32> meets_;
    std::vector<Found> found_;
    std::vector<Rigidbody*> displaced_;
};

}  // namespace vexa
