// Gathers a frame's triangles in screen pixels. Graphics paint in their own space; the painter places, tints and
// clips what they give it, so that only a change of texture starts a new batch.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/ui/ShownRect.h"
#include "engine/ui/draw/Atlas.h"

namespace vexa {

class Painter {
public:
    struct Vertex {
        Vec2 position, uv;
        std::array<std::uint8_t, 4> color;  // Premultiplied.
    };
    /// In place of a texture, for a batch in plain colours.
    static constexpr unsigned untextured = ~0u;
    struct Batch {
        unsigned texture;
        bool grey;
        int count;
    };

    void beginFrame() { atlas_.trim(); }
    /// Forgets what was painted.
    void clear();
    /// After the last graphic. True if sprites were new: they were left out, and the frame must be painted again.
    bool awaitNewSprites() { return atlas_.awaitNewSprites(); }
    /// Before each graphic.
    void begin(const ShownRect& shown);
    void turnGrey() { shown_.grey = true; }

    /// Screen pixels per unit, without the changes of an animated scale.
    float density() const { return density_; }
    /// The sprite as sharp as it needs to be when shown at that many times its own size.
    const AtlasRegion& region(const Sprite& sprite, float enlargement);
    /// `source` and `fractions` count from 0 to 1 across the picture.
    void quad(const AtlasRegion& region, const Area& area, const Area& source, Color color);
    void triangle(const AtlasRegion& region, const Area& area, std::array<Vec2, 3> fractions, Color color);
    GlyphStyle glyphStyle(float fontSize, float outline, bool bold) const;
    void glyph(char32_t code, GlyphStyle style, Vec2 baseline, float along, Color upper, Color lower);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    struct Corner {
        Vec2 position, uv;
        Color color;
    };

    Vec2 toScreen(Vec2 local) const { return origin_ + right_ * local.x + up_ * local.y; }
    Vec2 snapped(Vec2 pixels) const { return crisp_ ? glm::floor(pixels + 0.501f) : pixels; }
    void polygon(unsigned texture, std::span<const Corner> corners);
    void emit(unsigned texture, std::span<const Corner> corners);

    Atlas atlas_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    ShownRect shown_;
    Vec2 origin_{0}, right_{1, 0}, up_{0, 1};
    float density_ = 1;
    bool crisp_ = true;  // Upright and at its density, so that texels can land on pixels.
};

}  // namespace vexa
