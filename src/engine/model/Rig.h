// The skeleton that a model's parts hang on. Bone 0 is always "Root", and parents come before their children.
// At rest no bone is rotated or scaled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"

namespace vexa {

/// A small number that stands for a bone's name, the same in every rig and clip.
int boneId(std::string_view name);
/// "ArmL" for "ArmR" and the reverse; any other name as it is.
std::string mirroredBoneName(std::string_view name);

struct Rig {
    static constexpr int maxBones = 24;

    struct Bone {
        std::string name;
        int id = 0;
        int parent = -1;
        Vec3 offset{0};  // From the parent's pivot.
        Vec3 pivot{0};   // In the model's space.
        /// A ragdoll gives a limb to each bone with a size; the other bones ride on their parents.
        Vec3 bodySize{0};
        Vec3 bodyCenter{0};  // From this bone's pivot.
        float swing = 45;    // How many degrees a ragdoll's joint to the parent may bend.
        /// A hand: clips place it in the space of the shoulder's parent, and the two bones above it bend to follow.
        bool reaches = false;
    };

    std::vector<Bone> bones{Bone{"Root", boneId("Root")}};

    /// -1 if there is none.
    int find(std::string_view name) const;

    static Rig fromNode(const Node& node);
};

}  // namespace vexa
