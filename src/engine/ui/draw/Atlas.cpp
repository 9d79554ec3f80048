/*
 * Rasterises sprites and glyphs when first asked for, copies them into textures and hands back
 * their regions. A sprite takes two steps: `sprite` starts the work and leaves the region empty,
 * then `awaitNewSprites` uploads the picture and fills the region in. A glyph is drawn and
 * uploaded at once. Both end in `store`, which sets pictures side by side on shelves in shared
 * pages. The references handed out point to map nodes, which stay put as the maps grow, until
 * `trim` drops everything.
 */
#include "engine/ui/draw/Atlas.h"

#include <algorithm>
#include <cmath>

namespace vexa {
namespace {

constexpr int pageSize = 1024;  // Making a larger page takes long enough to show as a hitch.
// Compared with the longer side, padding included; a larger picture gets a texture of its own.
constexpr int largestPacked = 640;
// The padding of one pixel on each side makes this 2048.
constexpr float largestSprite = 2046;
// As many texels as 48 pages hold, or 192 MiB at four bytes each.
constexpr std::int64_t texelBudget = 48 << 20;

/// With its edge pixels repeated all round, so that filtering never reaches a neighbour.
std::vector<std::uint8_t> padded(const SpritePixels& pixels) {
    std::vector<std::uint8_t> result;
    result.reserve(std::size_t((pixels.width + 2) * (pixels.height + 2) * 4));
    for (int y = -1; y <= pixels.height; ++y) {
        // Rows -1 and `height` clamp to the first and last real row, which repeats the edge above
        // and below.
        const auto first = pixels.rgba.begin() + std::clamp(y, 0, pixels.height - 1) * pixels.width * 4;
        const auto last = first + pixels.width * 4;
        result.insert(result.end(), first, first + 4);
        result.insert(result.end(), first, last);
        result.insert(result.end(), last - 4, last);
    }
    return result;
}

/// A clear margin lets a glyph's edge fade out when it is scaled or turned.
SpritePixels withMargin(const SpritePixels& pixels) {
    SpritePixels result{pixels.width + 2, pixels.height + 2};
    result.rgba.resize(std::size_t(result.width * result.height * 4));
    for (int y = 0; y < pixels.height; ++y) {
        std::copy_n(pixels.rgba.begin() + y * pixels.width * 4, pixels.width * 4,
                    result.rgba.begin() + ((y + 1) * result.width + 1) * 4);
    }
    return result;
}

bool hasEmptyMiddle(const Sprite& sprite, const SpritePixels& pixels) {
    const Insets slices = sprite.slices();
    const float density = float(pixels.width) / sprite.size().x;
    // Rows run from the top, so the upper inset comes first. Insets are cut to whole pixels, so a
    // partly covered border pixel counts as middle.
    for (int y = int(slices.high.y * density); y < pixels.height - int(slices.low.y * density); ++y) {
        for (int x = int(slices.low.x * density); x < pixels.width - int(slices.high.x * density); ++x) {
            if (pixels.rgba[std::size_t((y * pixels.width + x) * 4 + 3)] != 0) return false;
        }
    }
    return true;
}

}  // namespace

const AtlasRegion& Atlas::sprite(const Sprite& sprite, float density) {
    const Vec2 size = sprite.size();
    density = std::min(density, largestSprite / std::max(size.x, size.y));
    const int width = std::max(1, int(std::lround(size.x * density)));
    // Keyed by the width in pixels, so that densities which round to the same width share one
    // picture.
    const auto [entry, isNew] = sprites_.try_emplace({sprite.identity(), width});
    if (isNew) newSprites_.push_back({sprite, &entry->second, std::async(&Sprite::rasterise, sprite, density)});
    return entry->second;
}

bool Atlas::awaitNewSprites() {
    if (newSprites_.empty()) return false;
    // `get` blocks until that picture is finished. The upload happens here because GL calls need
    // the thread with the context.
    for (auto& [sprite, region, pixels] : std::exchange(newSprites_, {})) *region = storeSprite(sprite, pixels.get());
    return true;
}

AtlasRegion Atlas::storeSprite(const Sprite& sprite, SpritePixels pixels) {
    if (pixels.rgba.empty()) return {};
    // A height that is no whole number of pixels leaves a faint last row, which would show as a seam.
    const Vec2 size = sprite.size();
    // The last row stays only if at least three quarters of it is covered: 20.8 rows give 21, but
    // 20.6 give 20.
    pixels.height = std::clamp(int(std::lround(float(pixels.width) * size.y / size.x - 0.25f)), 1, pixels.height);
    AtlasRegion region = store(pixels);
    region.hollow = hasEmptyMiddle(sprite, pixels);
    region.blank = std::ranges::all_of(pixels.rgba, [](std::uint8_t channel) { return channel == 255; });
    return region;
}

const AtlasRegion& Atlas::glyph(char32_t code, GlyphStyle style) {
    const std::uint64_t key = code | std::uint64_t(style.bold) << 24 | std::uint64_t(style.quarterPixels) << 28 |
                              std::uint64_t(style.outlineQuarterPixels) << 48;
    const auto [entry, isNew] = glyphs_.try_emplace(key);
    if (!isNew) return entry->second;

    const GlyphPicture picture = Font::shared().draw(code, style);
    // The empty entry stays in the map, so a blank such as the space is not drawn again.
    if (picture.pixels.rgba.empty()) return entry->second;
    entry->second = store(withMargin(picture.pixels));
    // Grown by the pixel that `withMargin` added, so that the area matches the stored picture.
    entry->second.pixels =
        Area{picture.corner, picture.corner + Vec2(picture.pixels.width, picture.pixels.height)}.grown(1);
    return entry->second;
}

AtlasRegion Atlas::store(const SpritePixels& pixels) {
    const int width = pixels.width + 2, height = pixels.height + 2;
    const bool alone = std::max(width, height) > largestPacked;
    Shelf own{alone ? addTexture(width, height) : 0, 0, height, 0};
    Shelf& shelf = alone ? own : shelfFor(width, height);
    glBindTexture(GL_TEXTURE_2D, shelf.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelf.used, shelf.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded(pixels).data());

    const Vec2 texture = alone ? Vec2(width, height) : Vec2(pageSize);
    // Skips the padding and flips the picture: 30 by 20 pixels uploaded at (100, 64) have their
    // bottom left at (101, 85) and their top right at (131, 65).
    const Vec2 bottomLeft(shelf.used + 1, shelf.y + 1 + pixels.height);
    shelf.used += width;
    return {shelf.texture, {bottomLeft / texture, (bottomLeft + Vec2(pixels.width, -pixels.height)) / texture}};
}

Atlas::Shelf& Atlas::shelfFor(int width, int height) {
    constexpr int heightStep = 16;
    // Rounding up, such as 22 to 32, lets glyphs of similar height share a shelf.
    height = (height + heightStep - 1) / heightStep * heightStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.used + width <= pageSize) return shelf;
    }
    // With no shelf yet, this y is past the end and forces a new page before `back` is used below.
    const int y = shelves_.empty() ? pageSize : shelves_.back().y + shelves_.back().height;
    if (y + height > pageSize) return shelves_.emplace_back(Shelf{addTexture(pageSize, pageSize), 0, height, 0});
    return shelves_.emplace_back(Shelf{shelves_.back().texture, y, height, 0});
}

unsigned Atlas::addTexture(int width, int height) {
    gl::uploadTexture(textures_.emplace_back(), width, height, nullptr);
    texels_ += std::int64_t(width) * height;
    return textures_.back().id();
}

void Atlas::trim() {
    const bool contextLost = !textures_.empty() && !textures_.front().made();
    // Regions handed out earlier dangle after this, so nothing may hold one across the call.
    if (contextLost || texels_ > texelBudget) *this = Atlas();
}

}  // namespace vexa
