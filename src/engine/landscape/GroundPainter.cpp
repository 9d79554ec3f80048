/*
 * Collects shadows in a mask of one byte per texel, then paints the ground picture from the
 * design's layers and that mask. `castShadow` marks texels for each triangle; `paint` blurs the
 * mask, and threads then fill the picture block by block. Texels are spaced evenly on the map's
 * sheet, so `groundAt` turns a texel into a ground point and `castShadow` does the reverse.
 */
#include "engine/landscape/GroundPainter.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace vexa {
namespace {

/// Texels are painted in blocks, each with only the layers that can reach it, and with the height, which is costly,
/// interpolated between the block's corners.
constexpr int blockSize = 4;

int wholeBlocks(float texels) {
    // Rounds down to whole blocks, so they fill the picture exactly: 1023 texels become 1020. The
    // least is one block, so 3 become 4.
    return std::max(1, int(texels) / blockSize) * blockSize;
}

/// The brightness of staggered paving stones with darker joints.
float paving(Vec2 point, float size) {
    constexpr float jointWidth = 0.22f, jointShade = 0.84f, stoneShade = 0.09f;
    Vec2 cell = point / size;
    cell.x += std::floor(cell.y) / 2;
    // Each part is 0 at a stone's edge and half of `size` in its middle, in ground units, so
    // joints keep their width whatever the size.
    const Vec2 toJoint = (0.5f - glm::abs(glm::fract(cell) - 0.5f)) * size;
    const float stone = 1 + stoneShade * cellNoise(int(std::floor(cell.x)), int(std::floor(cell.y))) / 2;
    return mix(jointShade, stone, clamp01(std::min(toJoint.x, toJoint.y) / jointWidth));
}

/// The brightness of ground that has cracked into plates, each around a point scattered in a grid.
float cracked(Vec2 point, float size) {
    constexpr float crackWidth = 0.3f, crackShade = 0.8f, plateShade = 0.045f, stray = 0.45f;
    const Vec2 home = glm::round(point / size);
    float nearest = 2, second = 2, plate = 1;
    for (int i = 0; i < 9; ++i) {
        const int x = int(home.x) + i % 3 - 1, y = int(home.y) + i / 3 - 1;
        const Vec2 offset(cellNoise(x, y), cellNoise(x + 17, y + 31));
        const float distance = glm::distance(Vec2(x, y) + offset * stray, point / size);
        // Keeps the two smallest distances: after 0.5, 0.3 and 0.4, `second` has gone 2, 0.5, 0.4
        // and `nearest` is 0.3. It must run before `nearest` changes, as a new nearest hands the
        // old one down.
        second = std::min(second, std::max(nearest, distance));
        if (distance > nearest) continue;
        nearest = distance;
        plate = 1 + plateShade * offset.x;
    }
    // Between two plates both distances are equal, which gives the crack shade; a difference of
    // 0.3 ground units gives the plate's own.
    return mix(crackShade, plate, clamp01((second - nearest) * size / crackWidth));
}

float patternShade(const PaintLayer& layer, Vec2 point) {
    return layer.tiles > 0 ? paving(point, layer.tiles) : layer.plates > 0 ? cracked(point, layer.plates) : 1;
}

}  // namespace

// The header's order of members matters: `shadowPerHeight_` reads `sky_`, and `shadow_` reads both
// sizes. The design is held by reference and must outlive the painter.
GroundPainter::GroundPainter(const LandscapeDesign& design, const GroundMap& map)
    : design_(design),
      map_(map),
      sky_(design.sky ? *design.sky : Sky{}),
      shadowPerHeight_(-onGround(sky_.towardsSun()) / sky_.towardsSun().y),
      width_(wholeBlocks(map.span().x * design.texels)),
      height_(wholeBlocks(map.span().y * design.texels)),
      shadow_(std::size_t(width_ * height_)) {}

void GroundPainter::castShadow(const std::array<Vec3, 3>& triangle, float groundHeight) {
    std::array<Vec2, 3> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // A corner moves away from the sun in proportion to its height above ground; one below
        // ground stays where it is.
        const Vec2 point = onGround(triangle[i]) + shadowPerHeight_ * std::max(triangle[i].y - groundHeight, 0.0f);
        corners[i] = (map_.toMap(point) / map_.span() + 0.5f) * Vec2(width_, height_) - 0.5f;
    }
    const Vec2 low = glm::max(glm::ceil(glm::min(corners[0], glm::min(corners[1], corners[2]))), 0.0f);
    const Vec2 high = glm::min(glm::max(corners[0], glm::max(corners[1], corners[2])), Vec2(width_, height_) - 1.0f);
    for (int y = int(low.y); y <= int(high.y); ++y) {
        for (int x = int(low.x); x <= int(high.x); ++x) {
            const auto leftOf = [&](int from, int to) {
                const Vec2 edge = corners[to] - corners[from], offset = Vec2(x, y) - corners[from];
                return edge.x * offset.y > edge.y * offset.x;
            };
            // Equal answers for all three edges mean inside, whichever way round the triangle
            // runs.
            if (leftOf(0, 1) == leftOf(1, 2) && leftOf(1, 2) == leftOf(2, 0)) shadow_[y * width_ + x] = 255;
        }
    }
}

void GroundPainter::softenShadows() {
    for (const std::size_t step : {1, width_, 1, width_}) {
        // Each pass reads a copy, so blurred values don't feed into their neighbours: a lone 255
        // becomes 63, 127, 63.
        const std::vector<std::uint8_t> sharp = shadow_;
        for (std::size_t i = step; i + step < sharp.size(); ++i)
            shadow_[i] = std::uint8_t((sharp[i - step] + 2 * sharp[i] + sharp[i + step]) / 4);
    }
}

Vec2 GroundPainter::groundAt(int x, int y) const {
    return map_.toGround(((Vec2(x, y) + 0.5f) / Vec2(width_, height_) - 0.5f) * map_.span());
}

Bitmap GroundPainter::paint() {
    softenShadows();
    Bitmap picture{width_, height_, std::vector<std::uint8_t>(shadow_.size() * 4)};
    // Each thread claims the next row of blocks, and no two get the same one, so they write to the
    // picture without a lock.
    std::atomic<int> nextTop = 0;
    std::vector<std::jthread> painters(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& painter : painters) {
        painter = std::jthread([&] {
            for (int top; (top = nextTop.fetch_add(blockSize)) < height_;) {
                for (int left = 0; left < width_; left += blockSize) paintBlock(left, top, picture);
            }
        });
    }
    // Joins the threads; the picture is whole only after this.
    painters.clear();
    return picture;
}

void GroundPainter::paintBlock(int left, int top, Bitmap& picture) const {
    // `high` is the first texel of the next block, so neighbouring blocks share corner heights and
    // meet without a step.
    const Vec2 low = groundAt(left, top), high = groundAt(left + blockSize, top + blockSize);
    const Vec2 lowEdge(design_.heightAt(low), design_.heightAt({low.x, high.y}));
    const Vec2 highEdge(design_.heightAt({high.x, low.y}), design_.heightAt(high));
    thread_local std::vector<const PaintLayer*> layers;
    layers.clear();
    for (const PaintLayer& layer : design_.paint) {
        if (layer.mayTouch((low + high) / 2.0f, glm::distance(low, high) / 2)) layers.push_back(&layer);
    }
    for (int i = 0; i < blockSize * blockSize; ++i) {
        const int dx = i % blockSize, dy = i / blockSize, texel = (top + dy) * width_ + left + dx;
        const Vec2 point = groundAt(left + dx, top + dy), column = mix(lowEdge, highEdge, float(dx) / blockSize);
        const float height = mix(column.x, column.y, float(dy) / blockSize);
        Vec4 color(0);
        for (const PaintLayer* layer : layers) {
            const float weight = layer->weight(point, height) * layer->color.a;
            if (weight == 0) continue;
            const float shade = patternShade(*layer, point);
            color = mix(color, Vec4(layer->color.rgb() * shade, layer->glow), weight);
        }
        const Color shadow = sky_.shadowColor;
        // Glow holds back shadow: with alpha 1 the weight is 0. With a shadow alpha of 0.5, a mask
        // of 255 and a glow of 0.2 it is 0.4.
        color = mix(color, Vec4(shadow.rgb(), 0), shadow.a * float(shadow_[texel]) / 255 * (1 - color.a));
        for (int channel = 0; channel < 4; ++channel)
            picture.rgba[std::size_t(texel) * 4 + channel] = toByte(color[channel]);
    }
}

}  // namespace vexa
