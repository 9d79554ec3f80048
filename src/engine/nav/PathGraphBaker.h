// Makes the bytes of a path graph from a flat field and what stands on it. It reads scenes as documents and needs no
// running engine, so that the build's baker stays small.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/physics/Shape.h"

namespace vexa {

struct WalkableField {
    /// In x and z, around the origin, at height 0.
    Vec2 halfSize{50};
    /// How far the middle of a walker stays from every obstacle.
    float clearance = 0.8f;
    VEXA_FIELDS(WalkableField, halfSize, clearance);
};

/// The solid colliders of a scene's active objects.
std::vector<Shape> readSolids(const Node& scene);

/// Whatever reaches between a walker's shins and head is an obstacle. Only the largest stretch of connected ground is
/// kept. Throws an Error if there is none.
std::string bakePathGraph(const WalkableField& field, const std::vector<Shape>& solids);

}  // namespace vexa
