/*
 * Lists a renderer for drawing while it is enabled, and works out on demand its bones' poses and
 * its place, following the carrier found on enabling.
 */
#include "engine/model/ModelRenderer.h"

#include "engine/model/BoneAttachment.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(ModelRenderer, model, teamColor, tint, band, castsShadow, shadowRadius);

void ModelRenderer::onEnable() {
    carrier_ = object().getInParents<BoneAttachment>();
    engineSystem<ModelList>().renderers.add(*this);
}

void ModelRenderer::onDisable() {
    engineSystem<ModelList>().renderers.remove(*this);
}

std::span<const Transform> ModelRenderer::pose(PoseUse use) const {
    if (!model) return {};
    const Rig& rig = model->rig();
    pose_.resize(rig.bones.size());
    // The buffer is reused, so every bone goes back to rest before a source moves it.
    for (std::size_t i = 0; i < pose_.size(); ++i) pose_[i] = {rig.bones[i].pivot};
    if (poseSource) poseSource->pose(rig, pose_, use);
    return pose_;
}

Transform ModelRenderer::placement() const {
    const GameObject* part = &object();
    if (!carrier_) return part->transform();
    Transform below;
    for (; part && part != &carrier_->object(); part = part->parent()) {
        below = part->localTransform() * below;
    }
    // Null means the carrier is no longer above, and `below` holds the whole chain.
    return part ? carrier_->placement() * below : below;
}

}  // namespace vexa
