// A landscape ready to draw: meshes in world space, cut into chunks for culling, and one texture for the whole ground.
#pragma once

#include <vector>

#include "engine/model/Mesh.h"
#include "engine/platform/Bitmap.h"

namespace vexa {

/// Lays endless ground onto a finite sheet: true to scale within the core, and ever more compressed in the rim around
/// it. Both the facets and the paint are spaced evenly on the sheet, whose origin is its middle.
struct GroundMap {
    Vec2 core{0};
    float rim = 0;

    Vec2 span() const { return 2.0f * (core + rim); }
    Vec2 toMap(Vec2 point) const {
        const Vec2 beyond = glm::max(glm::abs(point) - core, 0.0f);
        return glm::sign(point) * (glm::min(glm::abs(point), core) + rim * beyond / (rim + beyond));
    }
    Vec2 toGround(Vec2 onMap) const {
        const Vec2 beyond = glm::clamp(glm::abs(onMap) - core, 0.0f, rim * 0.94f);
        return glm::sign(onMap) * (glm::min(glm::abs(onMap), core) + rim * beyond / (rim - beyond));
    }
};

struct BakedLandscape {
    struct Chunk {
        Bounds bounds;
        Mesh ground;     // Painted. A vertex's colour is a brightness, with 0.5 for "as painted".
        Mesh near, far;  // Props, and facets with a colour of their own.
    };

    GroundMap map;
    Bitmap paint;  // The first row lies at -z. Alpha is the glow.
    std::vector<Chunk> chunks;
};

}  // namespace vexa
