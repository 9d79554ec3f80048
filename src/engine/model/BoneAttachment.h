// Hangs its object on a bone of the parent object's model: a held tool, a lamp, a rider.
// Models at or below the object are always drawn on the bone. The object itself, which the rules can see, is moved
// there only before a clip event or by `follow`, so a game runs the same whether or not it is drawn.
#pragma once

#include <string>

#include "engine/model/ModelRenderer.h"

namespace vexa {

class BoneAttachment : public Component {
public:
    std::string bone;
    /// From the bone's pivot.
    Vec3 offset{0};
    Quat turn = noRotation;
    /// Moves the object in every animated frame, for a trigger or a particle effect.
    bool everyFrame = false;

    /// Moves the object, and the attachments that it hangs from, to where the bone is now.
    void follow();
    /// Where the object is drawn.
    Transform placement() const;

private:
    const ModelRenderer& host() const;
    Transform onBone(PoseUse use) const;

    mutable Ref<ModelRenderer> host_;
    mutable int boneIndex_ = 0;
};

}  // namespace vexa
