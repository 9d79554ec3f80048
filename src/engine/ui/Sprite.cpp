/*
 * Finds the SVG or else the PNG behind a path and turns it into premultiplied pixels at a wanted
 * density. Sprites of one path share a `Source`, which stays for the life of the program and is
 * read when its size, slices or pixels are first asked for. The size comes from the SVG's text or
 * the PNG's header alone, and `rasterise` decodes the picture anew each time. A size of zero marks
 * a missing sprite.
 */
#include "engine/ui/Sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace vexa {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The numbers in an attribute of the root element.
std::vector<float> rootNumbers(const std::string& svg, const std::string& attribute) {
    const std::size_t root = svg.find("<svg");
    const std::size_t found = svg.find(" " + attribute + "=", root);
    if (found == svg.npos || found > svg.find('>', root)) return {};
    std::vector<float> numbers;
    // The 3 covers the space, the equals sign and the opening quote. Reading ends where no number
    // follows, so `64px` gives 64 and `0 0 64 32` gives four numbers.
    const char* next = svg.c_str() + found + attribute.size() + 3;
    for (char* end = nullptr;; next = end) {
        const float number = std::strtof(next, &end);
        if (end == next) return numbers;
        numbers.push_back(number);
    }
}

Vec2 svgSize(const std::string& svg) {
    const auto width = rootNumbers(svg, "width"), height = rootNumbers(svg, "height");
    if (!width.empty() && !height.empty()) return {width[0], height[0]};
    const auto box = rootNumbers(svg, "viewBox");
    return box.size() == 4 ? Vec2(box[2], box[3]) : Vec2(0);
}

Vec2 pngSize(const std::string& png) {
    constexpr std::size_t widthAt = 16, heightAt = 20, headerEnd = 24;
    if (png.size() < headerEnd) return Vec2(0);
    // A PNG header holds each as four bytes, highest first. The lower two are enough up to 65535:
    // 00 00 01 40 gives 1 * 256 + 64 = 320.
    const auto low16 = [&](std::size_t at) { return std::uint8_t(png[at + 2]) << 8 | std::uint8_t(png[at + 3]); };
    return Vec2(low16(widthAt), low16(heightAt));
}

SpritePixels premultiplied(SDL_Surface& any) {
    const Surface surface(SDL_ConvertSurfaceFormat(&any, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!surface) return {};
    SpritePixels pixels{surface->w, surface->h, std::vector<std::uint8_t>(std::size_t(surface->w * surface->h * 4))};
    std::uint8_t* to = pixels.rgba.data();
    for (int y = 0; y < surface->h; ++y) {
        // A surface's rows may be padded, so each is found by `pitch`, while the result is packed.
        // A channel of 200 at alpha 128 becomes 100.
        const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x, from += 4, to += 4) {
            for (int channel = 0; channel < 3; ++channel) to[channel] = std::uint8_t(from[channel] * from[3] / 255);
            to[3] = from[3];
        }
    }
    return pixels;
}

SpritePixels halved(const SpritePixels& full) {
    SpritePixels half{full.width / 2, full.height / 2};
    const int row = full.width * 4;
    for (int y = 0; y < half.height; ++y) {
        for (int i = 0; i < half.width * 4; ++i) {
            // Averages two by two pixels, rounded to nearest; an odd last row or column is
            // dropped. Byte 5, the green of pixel 1, starts from byte 9, the green of pixel 2 in
            // the full row.
            const std::uint8_t* from = full.rgba.data() + 2 * y * row + i / 4 * 8 + i % 4;
            half.rgba.push_back(std::uint8_t((from[0] + from[4] + from[row] + from[row + 4] + 2) / 4));
        }
    }
    return half;
}

}  // namespace

struct Sprite::Source {
    std::string path;
    bool loaded = false;
    std::string bytes;
    bool vector = false;
    Vec2 size{0};
    Insets slices;
    std::optional<bool> opaque;
    std::atomic<bool> unreadable = false;  // Found out by `rasterise`, which may run on any thread.

    void load() {
        // Set first, so that a missing file is neither looked for nor logged again.
        loaded = true;
        if (auto svg = resources::tryRead(path + ".svg")) {
            bytes = std::move(*svg);
            vector = true;
            size = svgSize(bytes);
            const auto n = rootNumbers(bytes, "data-slice");
            // The attribute runs left, top, right, bottom, while `Insets` takes left and bottom,
            // then right and top.
            if (n.size() == 4) slices = {{n[0], n[3]}, {n[2], n[1]}};
        } else if (auto png = resources::tryRead(path + ".png")) {
            bytes = std::move(*png);
            size = pngSize(bytes);
            IMG_Init(IMG_INIT_PNG);  // Or the first threads to rasterise would race to do it.
        }
        if (size.x > 0 && size.y > 0) return;
        size = Vec2(0);
        log::warning("The sprite '{}' {}", path, bytes.empty() ? "is missing" : "has no size");
    }
};

Sprite::Sprite(std::string_view path) {
    // A map never moves its entries, so the pointers held by sprites stay valid as paths are
    // added.
    static std::map<std::string, Source, std::less<>> sources;
    if (path.empty()) return;
    auto found = sources.find(path);
    if (found == sources.end()) {
        found = sources.try_emplace(std::string(path)).first;
        found->second.path = path;
    }
    source_ = &found->second;
}

Sprite Sprite::fromNode(const Node& node) {
    const auto path = node.as<std::string>();
    return path == "none" ? Sprite() : Sprite(path);
}

const Sprite::Source& Sprite::loaded() const {
    static const Source nothing;
    if (!source_) return nothing;
    if (!source_->loaded) source_->load();
    return *source_;
}

const std::string& Sprite::path() const {
    return source_ ? source_->path : loaded().path;
}

std::string Sprite::name() const {
    return path().substr(path().rfind('/') + 1);
}

Sprite::operator bool() const {
    return size().x > 0;
}

Vec2 Sprite::size() const {
    // A picture that failed to decode counts as missing from then on, so it is not tried again.
    return loaded().unreadable ? Vec2(0) : loaded().size;
}

Insets Sprite::slices() const {
    return loaded().slices;
}

bool Sprite::opaque() const {
    if (!*this) return false;
    if (!source_->opaque) {
        constexpr float sampleWidth = 64;
        constexpr int nearlySolid = 250;
        // Judged once, on a small sample: a picture 256 wide is drawn at density 0.25, 64 pixels
        // across. A failed decode gives no rows and so is not opaque.
        const SpritePixels sample = rasterise(sampleWidth / size().x);
        bool solid = sample.height > 1;
        // The last row may be only partly covered.
        for (int i = 0; i < sample.width * (sample.height - 1); ++i) {
            solid &= sample.rgba[std::size_t(i * 4 + 3)] >= nearlySolid;
        }
        source_->opaque = solid;
    }
    return *source_->opaque;
}

SpritePixels Sprite::rasterise(float density) const {
    if (!*this) return {};
    const int width = std::max(1, int(std::lround(size().x * density)));
    SDL_RWops* stream = SDL_RWFromConstMem(source_->bytes.data(), int(source_->bytes.size()));
    // Height 0 lets SDL_image keep the SVG's proportions. The stream only points into `bytes`,
    // which must stay unchanged until it is closed.
    const Surface surface(source_->vector ? IMG_LoadSizedSVG_RW(stream, width, 0) : IMG_LoadPNG_RW(stream),
                          SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!surface) {
        log::warning("The sprite '{}' cannot be read: {}", path(), IMG_GetError());
        source_->unreadable = true;
        return {};
    }
    // Premultiplied before any halving, so that clear pixels add no colour to their neighbours.
    // For a wanted width of 300, a PNG 1000 wide is halved to 500 and stays there, as 2000 is not
    // above 2100.
    SpritePixels pixels = premultiplied(*surface);
    // Bilinear sampling is smooth down to about two thirds of a picture's size.
    while (!source_->vector && pixels.width * 4 > width * 7 && pixels.height > 1) pixels = halved(pixels);
    return pixels;
}

}  // namespace vexa
