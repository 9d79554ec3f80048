/*
 * Turns what graphics paint into clipped, tinted triangles in screen pixels, grouped into batches.
 * `begin` sets the placement, density and clip that the calls after it use, so it must come before
 * each graphic. Quads, triangles and glyphs then go through `polygon`, which clips them, and
 * `emit`, which appends vertices and extends or opens a batch. Painting order is kept, since a
 * batch only ever grows at the end.
 */
#include "engine/ui/draw/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace vexa {
namespace {

constexpr Vec2 quadCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

/// The next step up on a scale with that many steps per doubling.
float stepped(float value, float stepsPerDoubling) {
    // With 6 steps, 1.3 becomes 2^(3/6), about 1.41. The 0.05 keeps a value that is a hair above a
    // step, such as 1.005, from going up to the next.
    return std::exp2(std::ceil(std::log2(value) * stepsPerDoubling - 0.05f) / stepsPerDoubling);
}

}  // namespace

void Painter::clear() {
    vertices_.clear();
    batches_.clear();
}

void Painter::begin(const ShownRect& shown) {
    shown_ = shown;
    const GameObject& object = shown.rect->object();
    // At a press scale of 1 this is the object's own position; at 0.9 it moves a tenth of the way
    // to the press centre.
    origin_ = mix(shown.pressCenter, Vec2(object.position()), shown.pressScale);
    right_ = Vec2(object.right()) * object.scale().x * shown.pressScale;
    up_ = Vec2(object.up()) * object.scale().y * shown.pressScale;

    // Coarse steps keep a scale tween from filling the atlas.
    const float factor = Canvas::scaleFactor();
    const float ownScale = std::max(glm::length(right_), glm::length(up_)) / factor;
    // Gives half, one or two times the canvas factor: an own scale of 1.3 stays at one, 1.4 goes
    // to two. The 1e-3 keeps the logarithm finite at scale 0.
    density_ = factor * std::exp2(std::clamp(std::round(std::log2(ownScale + 1e-3f) + 0.1f), -1.0f, 1.0f));
    // Any turn, or a scale that differs from the density, as during a press, ends the snapping.
    crisp_ = glm::length(right_ - Vec2(density_, 0)) + glm::length(up_ - Vec2(0, density_)) < 1e-3f;
}

const AtlasRegion& Painter::region(const Sprite& sprite, float enlargement) {
    constexpr float stepsPerDoubling = 6;
    return atlas_.sprite(sprite, density_ * stepped(enlargement, stepsPerDoubling));
}

void Painter::quad(const AtlasRegion& region, const Area& area, const Area& source, Color color) {
    std::array<Corner, 4> corners;
    std::ranges::transform(quadCorners, corners.begin(), [&](Vec2 corner) {
        return Corner{snapped(toScreen(area.at(corner))), region.uv.at(source.at(corner)), color};
    });
    // Plain white needs no texture, but a grey one keeps it, because only the textured path turns
    // colours grey.
    polygon(region.blank && !shown_.grey ? untextured : region.texture, corners);
}

void Painter::triangle(const AtlasRegion& region, const Area& area, std::array<Vec2, 3> fractions, Color color) {
    std::array<Corner, 3> corners;
    std::ranges::transform(fractions, corners.begin(), [&](Vec2 corner) {
        return Corner{toScreen(area.at(corner)), region.uv.at(corner), color};
    });
    polygon(region.texture, corners);
}

GlyphStyle Painter::glyphStyle(float fontSize, float outline, bool bold) const {
    // In quarter pixels, so that close sizes share glyphs: 18 units at density 1.5 are 27 pixels,
    // or 108.
    return {int(std::lround(fontSize * density_ * 4)), int(std::lround(outline * density_ * 4)), bold};
}

void Painter::glyph(char32_t code, GlyphStyle style, Vec2 baseline, float along, Color upper, Color lower) {
    // Snapped apart, so that the letters of a moving text keep their distances.
    const Vec2 pen = snapped(toScreen(baseline)) + snapped(right_ * along);
    const float size = float(style.quarterPixels) / 4;
    // Tested before the atlas is asked, so that text scrolled far out of sight is never
    // rasterised. Four font sizes leave room for the glyph around its pen.
    if (!shown_.clip.grown(size * 4).contains(pen)) return;

    const AtlasRegion& region = atlas_.glyph(code, style);
    std::array<Corner, 4> corners;
    std::ranges::transform(quadCorners, corners.begin(), [&](Vec2 corner) {
        const Vec2 offset = region.pixels.at(corner);
        // The offset is in pixels at `density_`; dividing gives units, which the axes take to the
        // screen with any animated scale. The colour runs from `lower` at the baseline to `upper`
        // at 0.8 font sizes above it.
        return Corner{pen + (right_ * offset.x + up_ * offset.y) / density_, region.uv.at(corner),
                      mix(lower, upper, clamp01(offset.y / (size * 0.8f)))};
    });
    polygon(region.texture, corners);
}

void Painter::polygon(unsigned texture, std::span<const Corner> corners) {
    // Nothing to draw: an empty glyph, or a sprite still being rasterised.
    if (texture == 0) return;
    const Area& clip = shown_.clip;
    if (std::ranges::all_of(corners, [&](const Corner& corner) { return clip.contains(corner.position); })) {
        return emit(texture, corners);
    }
    std::vector<Corner> kept(corners.begin(), corners.end());
    // Cuts the convex polygon by one side of the clip at a time: left, bottom, right, top. Each
    // cut can add a corner, so a quad may end with eight.
    for (int side = 0; side < 4; ++side) {
        const int axis = side % 2;
        const auto depth = [&](const Corner& corner) {
            return side < 2 ? corner.position[axis] - clip.min[axis] : clip.max[axis] - corner.position[axis];
        };
        const std::vector<Corner> before = std::exchange(kept, {});
        for (std::size_t i = 0; i < before.size(); ++i) {
            const Corner &a = before[i], &b = before[(i + 1) % before.size()];
            if (depth(a) >= 0) kept.push_back(a);
            if ((depth(a) >= 0) == (depth(b) >= 0)) continue;
            // The signs differ here, so the divisor is not zero. Depths of 3 and -1 cross at 0.75
            // of the way from `a` to `b`.
            const float t = depth(a) / (depth(a) - depth(b));
            kept.push_back({mix(a.position, b.position, t), mix(a.uv, b.uv, t), mix(a.color, b.color, t)});
        }
    }
    emit(texture, kept);
}

void Painter::emit(unsigned texture, std::span<const Corner> corners) {
    if (corners.size() < 3) return;
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().grey != shown_.grey) {
        batches_.push_back({texture, shown_.grey, 0});
    }
    const auto vertex = [&](const Corner& corner) {
        const float alpha = clamp01(corner.color.a) * shown_.alpha;
        // Clamped before the alpha is applied, so that a brightness above 1 cannot push a channel
        // beyond its alpha.
        const auto channel = [&](float value) { return toByte(clamp01(value) * alpha); };
        const float light = shown_.brightness;
        return Vertex{corner.position,
                      corner.uv,
                      {channel(corner.color.r * light), channel(corner.color.g * light),
                       channel(corner.color.b * light), channel(1)}};
    };
    // A fan around the first corner: four corners give the triangles 0 1 2 and 0 2 3, six vertices
    // in all.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        vertices_.insert(vertices_.end(), {vertex(corners[0]), vertex(corners[i - 1]), vertex(corners[i])});
        batches_.back().count += 3;
    }
}

}  // namespace vexa
