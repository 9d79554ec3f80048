// Packs sprites and glyphs into a few textures as they are first drawn, so that a screen takes few draw calls.
#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/ui/text/Font.h"

namespace vexa {

struct AtlasRegion {
    unsigned texture = 0;  // 0: there is nothing to draw.
    Area uv;               // From the picture's bottom left to its top right.
    Area pixels;           // Around a glyph's pen.
    bool hollow = false;   // The middle of a nine-slice frame is empty.
    bool blank = false;    // Opaque white all over, so that it need not be sampled.
};

class Atlas {
public:
    /// A new sprite is rasterised on a thread of its own, and its region is empty until `awaitNewSprites`.
    const AtlasRegion& sprite(const Sprite& sprite, float density);
    /// False if there were none.
    bool awaitNewSprites();
    const AtlasRegion& glyph(char32_t code, GlyphStyle style);
    /// Between frames: starts afresh once pictures that may no longer be shown take too much memory.
    void trim();

private:
    struct Shelf {
        unsigned texture;
        int y, height, used;
    };

    struct NewSprite {
        Sprite sprite;
        AtlasRegion* region;
        std::future<SpritePixels> pixels;
    };

    AtlasRegion storeSprite(const Sprite& sprite, SpritePixels pixels);
    AtlasRegion store(const SpritePixels& pixels);
    Shelf& shelfFor(int width, int height);
    unsigned addTexture(int width, int height);

    std::map<std::pair<const void*, int>, AtlasRegion> sprites_;
    std::vector<NewSprite> newSprites_;
    std::unordered_map<std::uint64_t, AtlasRegion> glyphs_;
    std::vector<gl::Texture> textures_;
    std::vector<Shelf> shelves_;
    std::int64_t texels_ = 0;
};

}  // namespace vexa
