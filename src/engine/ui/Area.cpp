/*
 * Reads margins and anchors from document nodes, telling the forms apart by how many numbers they
 * hold.
 */
#include "engine/ui/Area.h"

#include "engine/core/Node.h"

namespace vexa {
namespace {

// A span has its min and max apart on the axis it stretches: `fill-x` runs from 0 to 1 in x but
// stays at 0.5 in y.
const std::map<std::string, Anchor, std::less<>> namedAnchors = {
    {"top-left", Anchor::point(0, 1)},    {"top", Anchor::point(0.5f, 1)},       {"top-right", Anchor::point(1, 1)},
    {"left", Anchor::point(0, 0.5f)},     {"center", Anchor::point(0.5f, 0.5f)}, {"right", Anchor::point(1, 0.5f)},
    {"bottom-left", Anchor::point(0, 0)}, {"bottom", Anchor::point(0.5f, 0)},    {"bottom-right", Anchor::point(1, 0)},
    {"fill", {{0, 0}, {1, 1}}},           {"fill-x", {{0, 0.5f}, {1, 0.5f}}},    {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},       {"fill-bottom", {{0, 0}, {1, 0}}},     {"fill-left", {{0, 0}, {0, 1}}},
    {"fill-right", {{1, 0}, {1, 1}}}};

}  // namespace

Insets Insets::fromNode(const Node& node) {
    const auto n = node.as<std::vector<float>>();
    if (n.size() == 1) return {Vec2(n[0]), Vec2(n[0])};
    if (n.size() == 2) return {{n[0], n[1]}, {n[0], n[1]}};
    // Written clockwise from the left, stored as two corners: `1 2 3 4` becomes low (1, 4) and
    // high (3, 2).
    if (n.size() == 4) return {{n[0], n[3]}, {n[2], n[1]}};
    node.fail("expected `all`, `horizontal vertical` or `left top right bottom`");
}

Anchor Anchor::fromNode(const Node& node) {
    // Any scalar is taken as a name, so numbers are read only from a node that is not a scalar.
    if (node.isScalar()) {
        const auto found = namedAnchors.find(node.text);
        if (found == namedAnchors.end()) node.fail("unknown anchor '" + node.text + "'");
        return found->second;
    }
    const auto n = node.as<std::vector<float>>();
    if (n.size() == 2) return point(n[0], n[1]);
    if (n.size() == 4) return {{n[0], n[1]}, {n[2], n[3]}};
    node.fail("expected a name, `x y` or `x0 y0 x1 y1`");
}

}  // namespace vexa
