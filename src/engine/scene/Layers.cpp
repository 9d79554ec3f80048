/*
 * Turns layer names into numbers and bit masks by looking them up in a settings document, fetched
 * on first use and kept.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Resources.h"

namespace vexa {
namespace {

const Node& layers() {
    static const Node& names = resources::document("settings/layers");
    return names;
}

}  // namespace

int layerIndex(std::string_view name) {
    const Node& entry = layers().at(name);
    const int index = entry.as<int>();
    // A mask has 32 bits, so a larger number would shift past its end.
    if (index < 0 || index > 31) entry.fail("layers are numbered 0 to 31");
    return index;
}

LayerMask LayerMask::of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | only(layerIndex(name));
    return mask;
}

LayerMask LayerMask::fromNode(const Node& node) {
    LayerMask mask;
    for (const std::string& name : node.as<std::vector<std::string>>()) {
        // Checked here so that an unknown name is reported at the node using it.
        if (name != "all" && !layers().find(name)) node.fail("unknown layer '" + name + "'");
        mask = mask | (name == "all" ? all() : of({name}));
    }
    return mask;
}

}  // namespace vexa
