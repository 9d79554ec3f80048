// A picture by resource path, without its ending: an SVG of the content or a PNG that the build bakes. Cheap to copy.
// A missing sprite draws nothing and is logged once. `data-slice="left top right bottom"` on an SVG's root makes it
// a nine-slice frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Area.h"

namespace vexa {

/// RGBA with premultiplied alpha, top row first.
struct SpritePixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::string_view path);
    /// A path, or `none`.
    static Sprite fromNode(const Node& node);

    /// "256assets/10001"; empty for no sprite.
    const std::string& path() const;
    /// "10001"
    std::string name() const;
    /// False for no sprite and for a missing one.
    explicit operator bool() const;
    bool operator==(const Sprite&) const = default;

    Vec2 size() const;
    Insets slices() const;
    bool opaque() const;
    /// At about `density` pixels per unit of `size`. A PNG is never enlarged.
    SpritePixels rasterise(float density) const;
    /// The same for every copy, for use as a key.
    const void* identity() const { return source_; }

private:
    struct Source;
    const Source& loaded() const;

    Source* source_ = nullptr;
};

}  // namespace vexa
