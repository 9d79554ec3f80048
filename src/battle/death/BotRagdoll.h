// On a unit's root: links one part of the living model to the ragdoll that replaces it at death. The first link of
// a machine or a chariot instead sinks the whole unit into the ground.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vexa {

class AllReferencesManager;
class BotRagdollDeath;

class BotRagdoll : public Component {
public:
    /// The template of the copy; by default the one that suits any model.
    Ref<BotRagdollDeath> RagdollDeath;
    /// The living part; it is hidden at death and shown again when the unit next leaves its pool.
    Ref<GameObject> parent;
    /// A sinking unit is hidden at this height.
    float hideY = -4;
    float speed = 1;

    /// Turns the dead unit into what the battlefield shows of it, thrown away from the blow.
    static void HandOver(AllReferencesManager& hub, Vec3 fromPosition, float force);

    void onEnable() override;

    Sequence bury();

private:
    void makeCopy(Vec3 fromPosition, float force) const;
    void hidePart();

    bool hidPart_ = false;
};

}  // namespace vexa
