// A position, rotation and scale as a plain value: the place of an object, a bone or a drawn model.
#pragma once

#include "engine/core/Math.h"

namespace vexa {

struct Transform {
    Vec3 position{0};
    Quat rotation = noRotation;
    Vec3 scale{1};

    Vec3 apply(Vec3 point) const { return position + rotation * (point * scale); }
    /// The place of `child`, which is given relative to this one. Shear is not represented.
    Transform operator*(const Transform& child) const {
        return {apply(child.position), rotation * child.rotation, scale * child.scale};
    }
};

}  // namespace vexa
