// What one camera sees in one picture: the numbers that every drawing pass needs.
#pragma once

#include <array>

#include "engine/render/Camera.h"

namespace vexa {

struct View {
    View(const Camera& camera, Vec2 size);

    bool sees(const GameObject& object) const;
    bool sees(Vec3 center, float radius) const;
    /// How many pixels a length of 1 covers at that point.
    float pixelsPerUnit(Vec3 point) const { return focalLength / std::max(glm::distance(point, eye), nearClip); }

    Vec3 eye, right, up, forward;
    Vec2 halfExtent;
    float nearClip, farClip, focalLength;
    LayerMask mask;
    const Atmosphere& air;
    /// A camera with its own atmosphere looks at a stage of its own, whose floor need not lie at height 0.
    bool onStage;

private:
    std::array<Vec3, 4> sides_;  // Outward normals.
};

}  // namespace vexa
