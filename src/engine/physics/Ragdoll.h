// Poses the model on its object as a limp body: a capsule for each bone that the rig gives a size, joined within each
// bone's swing. It meets only the ground at height 0, in a world of its own, so it can never affect the rules.
#pragma once

#include <memory>

#include "engine/model/ModelRenderer.h"

namespace vexa {

class Ragdoll : public PoseSource {
public:
    /// Of a body of volume 1. Larger ones are heavier by their size only, so that a blow still moves them.
    float mass = 18;
    /// Once it sinks, in body heights a second.
    float sinkSpeed = 0.6f;

    Ragdoll();
    ~Ragdoll() override;
    void onDisable() override;

    /// Takes the place, size and pose of a living model and starts to fall. From then on the object stays on the
    /// ground below the body.
    void fallFrom(const ModelRenderer& living);
    /// Strikes the upper body.
    void addImpulse(Vec3 impulse);
    /// Stiffens and goes down through the ground.
    void sink();

    void pose(const Rig& rig, std::span<Transform> bones, PoseUse use) const override;

private:
    friend class RagdollWorld;

    struct Limb;
    /// A bone's place relative to the limb that it rides on.
    struct Rider {
        int limb;
        Transform place;
    };

    void addLimb(const Transform& bone, Vec3 center, Vec3 size);
    void makeSolid();
    void join(const Rig& rig, int bone, Vec3 scale);
    void launch(Vec3 velocity, Vec3 spin);
    void afterStep();
    void stiffen();

    std::vector<Limb> limbs_;
    std::vector<Rider> riders_;  // One for each bone.
    float sinking_ = 0;
    bool listed_ = false;
};

}  // namespace vexa
