/*
 * Samples the design's height on a jittered grid, splits each cell into two triangles and later
 * finds the height on them again. The constructor lays points and facets out row by row, and the
 * lookup relies on that order to go from a ground point to a few candidate facets.
 */
#include "engine/landscape/Terrain.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace vexa {
namespace {

constexpr float irregularity = 0.3f;

std::optional<float> heightOn(const Terrain::Facet& facet, Vec2 point) {
    const auto area = [&](int a, int b) {
        const Vec2 u = onGround(facet[a]) - point, v = onGround(facet[b]) - point;
        return u.y * v.x - u.x * v.y;
    };
    // Each share is twice the area opposite its corner, negative if the point lies beyond that
    // side. Shares 0.5, 0.25, 0.25 with heights 0, 4, 8 give 3.
    const Vec3 shares(area(1, 2), area(2, 0), area(0, 1));
    const float whole = shares.x + shares.y + shares.z;
    if (whole <= 0 || std::min({shares.x, shares.y, shares.z}) < 0) return std::nullopt;
    return glm::dot(shares, Vec3(facet[0].y, facet[1].y, facet[2].y)) / whole;
}

}  // namespace

Terrain::Terrain(const LandscapeDesign& design, const GroundMap& map)
    : map_(map), columns_(int(map.span().x / design.facet)), rows_(int(map.span().y / design.facet)) {
    Random random;
    std::vector<Vec3> points;
    for (int row = 0; row <= rows_; ++row) {
        for (int column = 0; column <= columns_; ++column) {
            const Vec2 cell = Vec2(column, row) + random.insideCircle() * irregularity;
            const Vec2 point = map.toGround((cell / Vec2(columns_, rows_) - 0.5f) * map.span());
            points.emplace_back(point.x, std::max(design.heightAt(point), design.waterLevel), point.y);
        }
    }
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            // A row has one point more than it has cells, hence the stride.
            const auto corner = [&](int dx, int dz) { return points[(row + dz) * (columns_ + 1) + column + dx]; };
            const Vec3 a = corner(0, 0), b = corner(0, 1), c = corner(1, 1), d = corner(1, 0);
            // Splits along the shorter diagonal, measured with height; both ways keep the same
            // winding.
            const bool splitsAtA = glm::distance(a, c) < glm::distance(b, d);
            facets_.push_back({a, b, splitsAtA ? c : d});
            facets_.push_back({splitsAtA ? a : b, c, d});
        }
    }
}

float Terrain::surfaceAt(Vec2 point) const {
    const Vec2 cell = (map_.toMap(point) / map_.span() + 0.5f) * Vec2(columns_, rows_);
    // Jitter can push a point over its cell's border, so the neighbouring cells are searched as
    // well.
    for (int row = std::max(int(cell.y) - 1, 0); row <= std::min(int(cell.y) + 1, rows_ - 1); ++row) {
        for (int column = std::max(int(cell.x) - 1, 0); column <= std::min(int(cell.x) + 1, columns_ - 1); ++column) {
            for (const int half : {0, 1}) {
                if (const auto height = heightOn(facets_[(row * columns_ + column) * 2 + half], point)) return *height;
            }
        }
    }
    return 0;
}

}  // namespace vexa
