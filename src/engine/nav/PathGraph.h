// The walkable ground of one flat field, read from the bytes that `bakePathGraph` made, and the searches on it.
// Points are (x, z). Game code needs only `loadPathGraph`.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace vexa {

class PathGraph {
public:
    /// One convex piece of the ground; 0 is none.
    using Area = std::uint64_t;

    struct Spot {
        Vec2 point{0};
        Area area = 0;
    };
    struct Route {
        Vec2 corner{0};        // The next point to head for.
        float beyond = 0;      // The length of the path after that corner.
        bool inSight = false;  // The goal is walkable and nothing lies between.
    };

    /// Throws an Error for bytes that are no intact graph.
    explicit PathGraph(std::string_view bytes);
    ~PathGraph();

    /// The walkable spot nearest to any point.
    Spot nearest(Vec2 point) const;
    /// Ends as near to the goal as one can walk.
    Route route(Spot from, Vec2 goal) const;
    /// A short step that slides along the edges of the ground.
    Spot slide(Spot from, Vec2 to) const;

private:
    struct Mesh;
    std::unique_ptr<Mesh> mesh_;
};

/// Replaces the graph that all agents walk on. If the bytes are bad it throws and the old graph stays.
void loadPathGraph(std::string_view bytes);

}  // namespace vexa
