// The faceted surface of a landscape: a slightly irregular grid of points on its ground map, two triangles a cell.
#pragma once

#include <array>
#include <vector>

#include "engine/landscape/BakedLandscape.h"
#include "engine/landscape/LandscapeDesign.h"

namespace vexa {

class Terrain {
public:
    using Facet = std::array<Vec3, 3>;

    Terrain(const LandscapeDesign& design, const GroundMap& map);

    const std::vector<Facet>& facets() const { return facets_; }
    /// On the facets, which only approach the design's height.
    float surfaceAt(Vec2 point) const;

private:
    GroundMap map_;
    int columns_, rows_;
    std::vector<Facet> facets_;
};

}  // namespace vexa
