/*
 * Combines the pose of the parent's model with the attachment's own offset. Moving the object uses
 * the pose for the rules, while drawing uses the other pose and leaves the object where it is.
 */
#include "engine/model/BoneAttachment.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(BoneAttachment, bone, offset, turn, everyFrame);

void BoneAttachment::follow() {
    // The search starts at the host, so it looks above this attachment.
    if (auto* above = host().object().getInParents<BoneAttachment>()) above->follow();
    const Transform place = onBone(PoseUse::Rules);
    object().setLocalPosition(place.position);
    object().setLocalRotation(place.rotation);
}

Transform BoneAttachment::placement() const {
    return host().placement() * onBone(PoseUse::Drawing);
}

const ModelRenderer& BoneAttachment::host() const {
    if (host_) return *host_;
    ModelRenderer* found = object().parent() ? object().parent()->get<ModelRenderer>() : nullptr;
    boneIndex_ = found && found->model ? found->model->rig().find(bone) : -1;
    if (boneIndex_ < 0) throw ContentError(object().path() + ": the parent has no model with a bone '" + bone + "'");
    // Set only once the bone is found, so a failed lookup is tried again.
    host_ = found;
    return *found;
}

Transform BoneAttachment::onBone(PoseUse use) const {
    // `host()` must run first, since it sets `boneIndex_`.
    const std::span<const Transform> bones = host().pose(use);
    return bones[boneIndex_] * Transform{offset, turn, object().localScale()};
}

}  // namespace vexa
