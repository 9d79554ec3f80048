// Bakes a landscape from its design: builds the terrain, scatters the props, merges them into chunks and has the
// ground painted. The same design always gives the same landscape.
#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/landscape/BakedLandscape.h"
#include "engine/landscape/LandscapeDesign.h"

namespace vexa {

struct PlacedProp {
    const Model* model;
    Transform place;  // Its height counts from the ground.
    Color tint;
    float spacing = 0;
    bool shadow = true;
};

/// `props` are those placed by hand; the scattered ones keep clear of them.
BakedLandscape bakeLandscape(const LandscapeDesign& design, std::vector<PlacedProp> props);

}  // namespace vexa
