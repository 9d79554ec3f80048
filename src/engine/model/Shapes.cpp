/*
 * Builds solids as lists of polygons wound so that areaNormal() points outwards. Round shapes are
 * made of rings: lathe and tube place them and bridge() joins neighbours, while sphere only
 * supplies a profile to lathe. Flat outlines go through extrusion, which cuts them into triangles.
 * Joined rings need equal counts and the same direction, or faces would twist.
 */
#include "engine/model/Shapes.h"

#include <algorithm>
#include <cmath>

namespace vexa::shapes {

namespace {

/// Joins two rings of points with quads; where a ring has shrunk to a point they become triangles.
void bridge(Solid& solid, const Polygon& lower, const Polygon& upper, bool closed) {
    const std::size_t count = lower.size();
    for (std::size_t i = 0; i < (closed ? count : count - 1); ++i) {
        const std::size_t next = (i + 1) % count;
        Polygon face{lower[i], lower[next], upper[next], upper[i]};
        // unique() drops only neighbouring points that are exactly equal. With the upper ring at a
        // point, four corners become three; with both rings at points, two remain and the face is
        // skipped.
        face.erase(std::unique(face.begin(), face.end()), face.end());
        if (face.size() >= 3) solid.push_back(std::move(face));
    }
}

Polygon reversed(Polygon polygon) {
    std::reverse(polygon.begin(), polygon.end());
    return polygon;
}

void addOutwards(Solid& solid, Polygon face) {
    // Works only for a convex solid around the origin, where every outward normal points away from
    // the origin.
    solid.push_back(glm::dot(areaNormal(face), face[0]) > 0 ? face : reversed(face));
}

float turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Ear clipping, for an outline that turns to the left.
Solid triangulate(std::vector<Vec2> outline) {
    Solid triangles;
    // Misses count the corners refused in a row, so a full round without an ear ends the loop. A
    // simple outline of n points gives n - 2 triangles.
    for (std::size_t i = 0, misses = 0; outline.size() >= 3 && misses < outline.size();) {
        const std::size_t count = outline.size();
        const Vec2 a = outline[i % count], b = outline[(i + 1) % count], c = outline[(i + 2) % count];
        // The strict tests keep the triangle's own corners from counting as inside, while a point
        // on the cut from c to a still blocks it.
        const auto inside = [&](Vec2 p) { return turn(a, b, p) > 0 && turn(b, c, p) > 0 && turn(c, a, p) >= 0; };
        if (turn(a, b, c) >= 0 && std::none_of(outline.begin(), outline.end(), inside)) {
            triangles.push_back({Vec3(a, 0), Vec3(b, 0), Vec3(c, 0)});
            outline.erase(outline.begin() + std::ptrdiff_t((i + 1) % count));
            misses = 0;
        } else {
            ++i, ++misses;
        }
    }
    return triangles;
}

Polygon shifted(Polygon polygon, float z) {
    for (Vec3& point : polygon) point.z += z;
    return polygon;
}

}  // namespace

Vec3 areaNormal(const Polygon& polygon) {
    Vec3 sum(0);
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        sum += glm::cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    }
    return sum;
}

Solid box(Vec3 bevel) {
    // A bevelled corner is three points, one on each face that meets there.
    const auto corner = [&](Vec3 signs, int face) {
        Vec3 point = signs * (Vec3(0.5f) - bevel);
        // With a bevel of 0.1, the corner (1, 1, 1) on face 0 lies at (0.5, 0.4, 0.4).
        point[face] = signs[face] * 0.5f;
        return point;
    };
    const bool bevelled = bevel != Vec3(0);
    Solid solid;
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3, c = (a + 2) % 3;
        const auto signs = [&](float alongA, float alongB, float alongC) {
            Vec3 result;
            result[a] = alongA, result[b] = alongB, result[c] = alongC;
            return result;
        };
        for (const float s : {-1.0f, 1.0f}) {
            addOutwards(solid, {corner(signs(s, -1, -1), a), corner(signs(s, 1, -1), a), corner(signs(s, 1, 1), a),
                                corner(signs(s, -1, 1), a)});
            if (!bevelled) continue;
            for (const float t : {-1.0f, 1.0f}) {
                const Vec3 from = signs(s, t, -1), to = signs(s, t, 1);
                addOutwards(solid, {corner(from, a), corner(from, b), corner(to, b), corner(to, a)});
                // The four edges along z have all eight corners at their ends; the other axes
                // would add them again.
                if (a > 0) continue;
                for (const Vec3 end : {from, to}) addOutwards(solid, {corner(end, 0), corner(end, 1), corner(end, 2)});
            }
        }
    }
    return solid;
}

Solid wedge() {
    Solid solid = extrusion({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}}, true);
    for (Polygon& face : solid) {
        // A quarter turn around y, which keeps the winding; the high edge moves from x = 0.5 to z
        // = -0.5.
        for (Vec3& point : face) point = {point.z, point.y, -point.x};
    }
    return solid;
}

Solid lathe(const std::vector<Vec2>& profile, int sides, float arc) {
    const bool closed = arc >= 360;
    const auto ring = [&](Vec2 point) {
        Polygon points;
        for (int i = 0; i < (closed ? sides : sides + 1); ++i) {
            // The half step turns flat sides to the axes: 4 sides have points at 45, 135, 225 and
            // 315 degrees. An open arc of 180 with 2 sides has them at 90, 180 and 270.
            const float angle = glm::radians(closed ? 360 * (i + 0.5f) / sides : 180 + arc * (float(i) / sides - 0.5f));
            points.emplace_back(point.x * std::sin(angle), point.y, point.x * std::cos(angle));
        }
        return points;
    };
    Solid solid;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const Vec2 from = profile[i - 1], to = profile[i];
        // A level step to or from the axis becomes one cap instead of a fan of triangles. The
        // lower cap is reversed to face down.
        if (closed && from.y == to.y && (from.x == 0 || to.x == 0)) {
            solid.push_back(from.x == 0 ? reversed(ring(to)) : ring(from));
        } else {
            bridge(solid, ring(from), ring(to), closed);
        }
    }
    return solid;
}

Solid sphere(int sides, float share, float arc) {
    const int rings = std::max(2, int(std::lround(float(sides) * 0.6f * share)));
    std::vector<Vec2> profile;
    for (int i = rings; i >= 0; --i) {
        const float angle = pi * share * float(i) / float(rings);
        // A full ball's bottom radius is set to exactly 0, since the sine of a rounded pi is not,
        // and bridge() merges only equal points.
        profile.emplace_back(i == rings && share >= 1 ? 0 : 0.5f * std::sin(angle), 0.5f * std::cos(angle));
    }
    return lathe(profile, sides, arc);
}

Solid extrusion(std::vector<Vec2> outline, bool thick) {
    Polygon rim;
    for (const Vec2 point : outline) rim.emplace_back(point, 0);
    if (areaNormal(rim).z < 0) {
        rim = reversed(rim);
        std::reverse(outline.begin(), outline.end());
    }
    const float half = thick ? 0.5f : 0;
    Solid solid;
    for (const Polygon& triangle : triangulate(outline)) {
        solid.push_back(shifted(triangle, half));
        solid.push_back(shifted(reversed(triangle), -half));
    }
    if (thick) bridge(solid, shifted(rim, -half), shifted(rim, half), true);
    return solid;
}

Solid tube(const std::vector<Vec4>& path, int sides) {
    Solid solid;
    Polygon previous;
    Vec3 across = axis::right;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 center(path[i]);
        // Averages the ways in and out, so a bend from +x to +y gets a ring tilted halfway, at 45
        // degrees.
        const Vec3 along = normalized(normalized(center - Vec3(path[i > 0 ? i - 1 : 0])) +
                                      normalized(Vec3(path[std::min(i + 1, path.size() - 1)]) - center));
        // Each ring keeps the last one's sideways direction, so the pipe does not twist.
        if (std::abs(glm::dot(across, along)) > 0.95f) across = axis::forward;
        across = normalized(across - along * glm::dot(across, along));
        const Vec3 third = glm::cross(along, across);
        Polygon ring;
        for (int side = 0; side < sides; ++side) {
            const float angle = 2 * pi * (float(side) + 0.5f) / float(sides);
            ring.push_back(center + (across * std::cos(angle) + third * std::sin(angle)) * path[i].w);
        }
        if (i > 0) bridge(solid, previous, ring, true);
        // An end of radius 0 needs no cap, as bridge() closes it to a point.
        if (path[i].w > 0 && i == 0) solid.push_back(reversed(ring));
        if (path[i].w > 0 && i + 1 == path.size()) solid.push_back(ring);
        previous = std::move(ring);
    }
    return solid;
}

Solid decal(int sides) {
    // A square's corners, at 45 degrees, need a radius of 0.707 to lie at 0.5 on both axes.
    const float radius = sides == 4 ? std::sqrt(0.5f) : 0.5f;
    Polygon face;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * pi * (float(i) + 0.5f) / float(sides);
        face.emplace_back(radius * std::sin(angle), -radius * std::cos(angle), 0);
    }
    return {face};
}

}  // namespace vexa::shapes
