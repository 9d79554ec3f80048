// The life of one fallen body: it takes the looks and the pose of the living part, is thrown away from the blow,
// lies for a moment, sinks into the ground and destroys itself.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vexa {

class ModelRenderer;
class Ragdoll;

class BotRagdollDeath : public Component {
public:
    /// What the blow throws; without it the body only collapses.
    Ref<Ragdoll> forceRB;
    float forceMultiplier = 1;
    /// The copy's own object creeps down while the body sinks, and is destroyed at this height.
    float hideY = -0.01f;
    float waitForBury = 1;
    /// The limp body. A copy without one hides at once.
    Ref<Ragdoll> bone;

    // The killing blow.
    Vec3 fromPosition{0};
    float force = 0;

    /// Shows the same model, level band and side's colour, in the same pose.
    void takeOver(const ModelRenderer& living);
    void onStart() override { Die(); }

private:
    void initRagdoll(const ModelRenderer& living);
    void Die();
    /// The ground stops holding the body.
    void resetRagdoll();
    Sequence Bury();

    Vec3 diedAt_{0};
};

}  // namespace vexa
