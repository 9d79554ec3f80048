// A part of the ground, seen from above, with a soft and wavy edge. Hills, paint and scattered props are all laid out
// with regions. With no shape it is everywhere.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Node.h"

namespace vexa {

/// Smooth noise in -1..1 whose features are about 1 across.
float groundNoise(Vec2 point, int seed);

/// -1..1, unrelated from one cell of the grid to the next.
float cellNoise(int x, int y);

struct Region {
    Vec2 at{0};
    std::optional<Vec2> box;   // Half its width and depth...
    float corner = 0;          // ...and the radius of its corners.
    std::optional<Vec2> oval;  // Its radii.
    std::vector<Vec2> path;    // A line through these points...
    float width = 0;           // ...this wide. On a box or oval: only a band along the edge.
    bool outside = false;
    float feather = 0.3f;         // Over how far it fades in, inwards from its edge.
    float wobble = 0;             // How far the edge strays...
    float grain = 12;             // ...in waves about this long; also the size of patches.
    float cover = 1;              // Below 1: only patches, on about this share of it.
    float blur = 0.03f;           // Of the patches' edges, 0..1.
    std::optional<Vec2> heights;  // Only where the ground lies between these.
    int seed = 0;

    /// 0 outside, 1 well inside.
    float weight(Vec2 point, float groundHeight = 0) const;
    /// False only if the region is sure to miss that circle.
    bool mayTouch(Vec2 center, float radius) const;
    /// Half the size of a rectangle around `at` that holds it; none if it has no bounds.
    std::optional<Vec2> halfSize() const;

    VEXA_FIELDS(Region, at, box, corner, oval, path, width, outside, feather, wobble, grain, cover, blur, heights,
                seed);

private:
    /// From the edge, before the wobble; negative outside.
    float depthInside(Vec2 point) const;
};

}  // namespace vexa
