// The small geometric records of the interface: rectangles, margins and anchors. y points up.
#pragma once

#include "engine/core/Math.h"

namespace vexa {

struct Node;

struct Area {
    Vec2 min{0}, max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    /// (0, 0) gives the bottom left corner and (1, 1) the top right.
    Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool contains(const Area& other) const { return contains(other.min) && contains(other.max); }
    Area intersection(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Area grown(float by) const { return {min - by, max + by}; }
};

/// Written as `all`, `horizontal vertical` or `left top right bottom`.
struct Insets {
    Vec2 low{0};   // Left and bottom.
    Vec2 high{0};  // Right and top.

    Vec2 total() const { return low + high; }
    Area inside(const Area& area) const { return {area.min + low, area.max - high}; }
    static Insets fromNode(const Node& node);
};

/// A point of a rectangle, or a span of it, in fractions. Written as `center`, `top`, `bottom-left` and so on; as
/// `fill`, `fill-x`, `fill-y`, `fill-top`, `fill-bottom`, `fill-left` or `fill-right`; or as `x y` or `x0 y0 x1 y1`.
struct Anchor {
    Vec2 min{0.5f}, max{0.5f};

    bool stretches(int axis) const { return min[axis] != max[axis]; }
    static Anchor point(float x, float y) { return {{x, y}, {x, y}}; }
    static Anchor fromNode(const Node& node);
};

}  // namespace vexa
