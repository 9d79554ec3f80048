// Paints a landscape's ground texture: its layers of colour, and the soft shadows of what stands on it.
#pragma once

#include <array>
#include <vector>

#include "engine/landscape/BakedLandscape.h"
#include "engine/landscape/LandscapeDesign.h"

namespace vexa {

class GroundPainter {
public:
    GroundPainter(const LandscapeDesign& design, const GroundMap& map);

    /// Of a triangle above ground of that height.
    void castShadow(const std::array<Vec3, 3>& triangle, float groundHeight);
    /// Call once, after every shadow is cast.
    Bitmap paint();

private:
    void softenShadows();
    void paintBlock(int left, int top, Bitmap& picture) const;
    Vec2 groundAt(int x, int y) const;

    const LandscapeDesign& design_;
    GroundMap map_;
    Sky sky_;
    Vec2 shadowPerHeight_;
    int width_, height_;
    std::vector<std::uint8_t> shadow_;
};

}  // namespace vexa
