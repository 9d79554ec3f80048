/*
 * Copies a camera's placement and lens into plain numbers and derives from them the planes for
 * culling. The atmosphere is held by reference, so a view must not outlive it.
 */
#include "engine/render/passes/View.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace vexa {

View::View(const Camera& camera, Vec2 size)
    : eye(camera.object().position()),
      right(camera.object().right()),
      up(camera.object().up()),
      forward(camera.object().forward()),
      halfExtent(camera.halfExtent(size)),
      nearClip(camera.nearClip),
      farClip(camera.farClip),
      focalLength(size.y / 2 / halfExtent.y),
      mask(camera.cullingMask),
      air(camera.ownAtmosphere ? *camera.ownAtmosphere : atmosphere()),
      onStage(camera.ownAtmosphere),
      sides_{normalized(right - forward * halfExtent.x), normalized(-right - forward * halfExtent.x),
             normalized(up - forward * halfExtent.y), normalized(-up - forward * halfExtent.y)} {}

bool View::sees(const GameObject& object) const {
    return mask.contains(object.layer());
}

// Each side plane passes through the eye, so the dot product is the distance outside it. A sphere
// is dropped only when wholly beyond one plane; some near a corner pass although they are out of
// sight.
bool View::sees(Vec3 center, float radius) const {
    const Vec3 offset = center - eye;
    return glm::dot(offset, forward) - radius < farClip &&
           std::ranges::all_of(sides_, [&](Vec3 side) { return glm::dot(offset, side) < radius; });
}

}  // namespace vexa
