/*
 * Reads single pixels as colours from 0 to 1 and writes the whole picture as a PNG through SDL.
 */
#include "engine/platform/Bitmap.h"

#include <SDL_image.h>

#include "engine/core/Error.h"

namespace vexa {

Color Bitmap::at(int x, int y) const {
    // At a width of 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const auto channel = [&](int index) { return float(rgba.at(std::size_t(y * width + x) * 4 + index)) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::savePng(const std::string& file) const {
    // The surface borrows the pixels, so freeing it leaves `rgba` intact.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) throw Error("cannot write " + file + ": " + SDL_GetError());
}

}  // namespace vexa
