// The game's one typeface. It measures without a window. The environment variable VEXA_FONT names another file.
#pragma once

#include <memory>

#include "engine/ui/Sprite.h"

namespace vexa {

struct GlyphStyle {
    int quarterPixels = 0;  // The font size.
    int outlineQuarterPixels = 0;
    bool bold = false;
};

struct GlyphPicture {
    SpritePixels pixels;  // White.
    Vec2 corner{0};       // From the pen to the bottom left, in pixels.
};

class Font {
public:
    /// Throws a FatalError if the file is missing.
    static Font& shared();
    ~Font();

    /// In font sizes; 0 for a character that the typeface lacks, which is not drawn either.
    float advance(char32_t code, bool bold);
    GlyphPicture draw(char32_t code, GlyphStyle style);

private:
    Font();

    struct Face;
    std::unique_ptr<Face> face_;
};

}  // namespace vexa
