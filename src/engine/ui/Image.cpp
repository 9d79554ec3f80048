/*
 * Draws a sprite along one of three paths. `paint` first fits the box to the sprite's shape if
 * asked, then works out which part the fill leaves visible. A partial radial fill goes out as
 * triangles, a sprite with slices as up to nine quads, and the rest as one quad. Straight fills
 * crop the picture instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentType.h"
#include "engine/ui/Rect.h"
#include "engine/ui/draw/Painter.h"

namespace vexa {
namespace {

constexpr Area whole{{0, 0}, {1, 1}};

// Moves the side opposite the fill's name: `left` at 0.25 on a width of 200 takes 150 off the
// right. Radial fills match no case and keep the whole area.
Area uncovered(Area area, ImageFill fill, float amount) {
    const Vec2 hidden = area.size() * (1 - amount);
    if (fill == ImageFill::left) area.max.x -= hidden.x;
    if (fill == ImageFill::right) area.min.x += hidden.x;
    if (fill == ImageFill::bottom) area.max.y -= hidden.y;
    if (fill == ImageFill::top) area.min.y += hidden.y;
    return area;
}

Area withAspect(const Area& area, Vec2 shape) {
    const Vec2 ratio = area.size() / shape;
    const Vec2 half = shape * std::min(ratio.x, ratio.y) / 2.0f;
    return {area.center() - half, area.center() + half};
}

/// The part of a picture that lies inside `visible`.
void paintPart(Painter& painter, const AtlasRegion& region, const Area& area, const Area& source, const Area& visible,
               Color color) {
    const Area part = area.intersection(visible);
    // Also guards the division below: a piece without width or height, as from a slice of 0, ends
    // here.
    if (part.empty()) return;
    const auto inSource = [&](Vec2 point) { return source.at((point - area.min) / area.size()); };
    painter.quad(region, part, {inSource(part.min), inSource(part.max)}, color);
}

void paintSliced(Painter& painter, const Sprite& sprite, const Area& area, const Area& visible, Color color) {
    const Insets slices = sprite.slices();
    const Vec2 room = area.size() / glm::max(slices.total(), Vec2(1e-3f));
    // Slices keep their size until both no longer fit, then shrink together: 40 units of slices in
    // a width of 20 give 0.5. The floor above avoids dividing by zero on an axis without slices.
    const float squeeze = std::min({1.0f, room.x, room.y});
    const Vec2 edges[] = {area.min, area.min + slices.low * squeeze, area.max - slices.high * squeeze, area.max};
    const Vec2 cuts[] = {Vec2(0), slices.low / sprite.size(), 1.0f - slices.high / sprite.size(), Vec2(1)};
    const AtlasRegion& region = painter.region(sprite, 1);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && region.hollow) continue;
            paintPart(painter, region, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                      {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, visible, color);
        }
    }
}

/// In eighths of a turn, so that each triangle ends on one side of the rectangle.
void paintRadial(Painter& painter, const AtlasRegion& region, const Area& area, float turns, Color color) {
    // Angle 0 points up and positive turns run clockwise. Dividing by the longer component pushes
    // the ray out to the edge: share 0.125 gives the corner (1, 1).
    const auto onEdge = [&](float share) {
        const float angle = std::copysign(share, turns) * 2 * pi;
        const Vec2 ray(std::sin(angle), std::cos(angle));
        return Vec2(0.5f) + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    constexpr float eighth = 0.125f;
    for (float from = 0; from < std::abs(turns); from += eighth) {
        painter.triangle(region, area, {Vec2(0.5f), onEdge(from), onEdge(std::min(from + eighth, std::abs(turns)))},
                         color);
    }
}

}  // namespace

VEXA_COMPONENT(Image, sprite, keepAspect, grey, fill, fillAmount);

bool Image::opaque() const {
    // Keeping the aspect may leave part of the rectangle bare, so it counts as not opaque.
    return color.a >= 1 && fillAmount >= 1 && !keepAspect && sprite.opaque();
}

void Image::paint(Painter& painter, const Area& area) const {
    // The negated comparison also turns away a fill amount that is not a number.
    if (area.empty() || !(fillAmount > 0) || !sprite) return;
    if (grey) painter.turnGrey();
    const float amount = std::min(fillAmount, 1.0f);
    const Area box = keepAspect ? withAspect(area, sprite.size()) : area;
    const Area visible = uncovered(box, fill, amount);
    const bool radial = amount < 1 && (fill == ImageFill::clockwise || fill == ImageFill::anticlockwise);
    // A partial radial fill ignores the slices; at the full amount the image is sliced as usual.
    if (!radial && sprite.slices().total() != Vec2(0)) return paintSliced(painter, sprite, box, visible, color);

    const Vec2 enlargement = box.size() / sprite.size();
    const AtlasRegion& region = painter.region(sprite, std::max(enlargement.x, enlargement.y));
    if (radial) return paintRadial(painter, region, box, fill == ImageFill::clockwise ? amount : -amount, color);
    paintPart(painter, region, box, whole, visible, color);
}

}  // namespace vexa
