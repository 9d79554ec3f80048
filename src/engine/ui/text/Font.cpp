/*
 * Measures and rasterises characters with FreeType, from one face that is loaded on first use.
 * `advance` works in font units and caches its results, so it does not depend on a size. `draw`
 * sets the size on the shared face each time and keeps nothing; callers must cache the pictures.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "engine/core/Error.h"

namespace vexa {
namespace {

constexpr const char* defaultFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr float boldWeight = 0.032f;  // In font sizes.
// FreeType counts 64 units to the pixel.
constexpr int unitsPerQuarterPixel = 16;
// Half coverage becomes about 0.57.
constexpr float coverageGamma = 0.8f;  // Keeps thin unhinted strokes from looking washed out.

GlyphPicture pictureOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    // FreeType gives the top edge above the baseline: a top of 18 with 22 rows puts the bottom at
    // -4. The cast matters, as `rows` is unsigned and the difference would wrap.
    GlyphPicture picture{{int(bitmap.width), int(bitmap.rows)}, Vec2(glyph.left, glyph.top - int(bitmap.rows))};
    for (int y = 0; y < picture.pixels.height; ++y) {
        for (int x = 0; x < picture.pixels.width; ++x) {
            const float coverage = std::pow(float(bitmap.buffer[y * bitmap.pitch + x]) / 255, coverageGamma);
            // Coverage goes into all four channels, which makes premultiplied white.
            picture.pixels.rgba.insert(picture.pixels.rgba.end(), 4, std::uint8_t(coverage * 255));
        }
    }
    return picture;
}

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    std::unordered_map<char32_t, float> advances;

    ~Face() {
        // The stroker goes before the library that it came from; closing the library frees the
        // face too. This also runs when the constructor throws, with the later pointers still
        // null.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }
};

Font::Font() : face_(std::make_unique<Face>()) {
    const char* chosen = std::getenv("VEXA_FONT");
    const std::string file = chosen ? chosen : defaultFile;
    if (FT_Init_FreeType(&face_->library) || FT_New_Face(face_->library, file.c_str(), 0, &face_->face) ||
        FT_Stroker_New(face_->library, &face_->stroker)) {
        throw FatalError("cannot load the font " + file + " (package fonts-wqy-microhei)");
    }
}

// Defined here because `unique_ptr` needs the complete `Face` to delete it.
Font::~Font() = default;

Font& Font::shared() {
    static Font font;
    return font;
}

float Font::advance(char32_t code, bool bold) {
    // Cached without the bold extra, so that one entry serves both weights. Control characters and
    // ones the face lacks keep 0.
    const auto [entry, isNew] = face_->advances.try_emplace(code, 0.0f);
    if (isNew && code >= U' ') {
        FT_Fixed units = 0;
        if (const FT_UInt index = FT_Get_Char_Index(face_->face, code)) {
            FT_Get_Advance(face_->face, index, FT_LOAD_NO_SCALE, &units);
        }
        entry->second = float(units) / float(face_->face->units_per_EM);
    }
    return entry->second + (bold && entry->second > 0 ? boldWeight : 0);
}

GlyphPicture Font::draw(char32_t code, GlyphStyle style) {
    FT_Face face = face_->face;
    // 96 quarter pixels make 1536 units, or 24 pixels: with no resolution given FreeType takes 72
    // dpi, where a point is a pixel.
    const FT_F26Dot6 size = style.quarterPixels * unitsPerQuarterPixel;
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(face, 0, size, 0, 0) || FT_Load_Char(face, code, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING)) {
        return {};
    }
    if (style.bold) FT_Outline_Embolden(&face->glyph->outline, FT_Pos(float(size) * boldWeight));
    if (FT_Get_Glyph(face->glyph, &glyph)) return {};
    if (style.outlineQuarterPixels > 0) {
        FT_Stroker_Set(face_->stroker, style.outlineQuarterPixels * unitsPerQuarterPixel, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps only the outer border, so the result is a filled, fattened shape to lie behind the
        // glyph. `true` frees the old glyph and puts the new one in its place.
        FT_Glyph_StrokeBorder(&glyph, face_->stroker, false, true);
    }
    GlyphPicture picture;
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        picture = pictureOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    // Frees the bitmap, or the outline if the conversion failed.
    FT_Done_Glyph(glyph);
    return picture;
}

}  // namespace vexa
