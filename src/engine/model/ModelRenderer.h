// Shows a model at its object, in a side's colour and a level band. Its pose is worked out only when someone asks,
// so a model that is not drawn costs nothing.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/model/Model.h"
#include "engine/scene/Engine.h"
#include "engine/scene/RunningList.h"

namespace vexa {

class BoneAttachment;

/// A pose for drawing may vary by chance; one for the rules never does.
enum class PoseUse { Drawing, Rules };

/// What moves a model's bones: an animator or a ragdoll.
class PoseSource : public Component {
public:
    /// `bones` arrives at rest and is left with each bone's place in the model's space.
    virtual void pose(const Rig& rig, std::span<Transform> bones, PoseUse use) const = 0;
};

class ModelRenderer : public Component {
public:
    Asset<Model> model;
    Color teamColor = Color::hex(0x2f7bf0);
    /// Multiplies every colour.
    Color tint;
    int band = 0;
    bool castsShadow = true;
    /// Of the soft shadow on the ground below the object; 0 for none.
    float shadowRadius = 0;

    /// Empty: the model stands at rest.
    Ref<PoseSource> poseSource;

    void onEnable() override;
    void onDisable() override;

    /// Each bone's place in the model's space, worked out now. A vertex is drawn at
    /// `placement().apply(pose()[vertex.bone].apply(vertex.position))`. Valid until the next call.
    std::span<const Transform> pose(PoseUse use = PoseUse::Drawing) const;
    /// Where to draw the model: its object's place, carried along by the bone that it hangs on, if any.
    Transform placement() const;

private:
    Ref<BoneAttachment> carrier_;
    mutable std::vector<Transform> pose_;
};

/// The running model renderers, for whoever draws.
class ModelList : public System {
public:
    ModelList() : System(Stage::Render) {}

    RunningList<ModelRenderer> renderers;
};

}  // namespace vexa
