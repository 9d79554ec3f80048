/*
 * Measures gaps between shapes, sweeps one shape towards another and intersects rays with them. A
 * shape is a core, which is a point, a line or a box, widened by a radius, so a gap is the
 * distance between two cores less both radii. sweep() is built on gapBetween() alone, while
 * intersect() solves for the ray directly in the shape's own space. Vectors between two shapes
 * point from the second to the first, and so do the normals.
 */
#include "engine/physics/Shape.h"

#include <array>
#include <cmath>
#include <limits>
#include <span>

namespace vexa {
namespace {

constexpr float tiny = 1e-6f;
constexpr float touchDistance = 1e-3f;
constexpr int maxSweepSteps = 24;

Vec3 halfAxis(const Shape& round) {
    return round.rotation * Vec3(0, round.halfSize.y, 0);
}

/// The line from `middle - half` to `middle + half`.
struct Segment {
    Vec3 middle, half;
};

/// From the nearest point of b to the nearest point of a.
Vec3 betweenSegments(const Segment& a, const Segment& b) {
    // Finds the place on a from both lines, clamps it, takes the nearest place t on b, and then
    // corrects the place on a for that t. Parallel lines and points have a zero divisor, for which
    // `along` answers 0, the middle.
    const Vec3 u = a.half, v = b.half, w = a.middle - b.middle;
    const float uu = dot(u, u), uv = dot(u, v), vv = dot(v, v), uw = dot(u, w), vw = dot(v, w);
    const auto along = [](float part, float whole) { return whole > tiny ? glm::clamp(part / whole, -1.0f, 1.0f) : 0; };
    const float guess = along(uv * vw - vv * uw, uu * vv - uv * uv);
    const float t = along(uv * guess + vw, vv);
    return w + u * along(uv * t - uw, uu) - v * t;
}

Vec3 fromBoxToPoint(const Shape& box, Vec3 point) {
    const Vec3 local = conjugate(box.rotation) * (point - box.center);
    // Clamping gives the nearest point of the box. For half sizes of 1 and a local point (3, 0.5,
    // 0) the result is (2, 0, 0); a point inside gives zero.
    return box.rotation * (local - glm::clamp(local, -box.halfSize, box.halfSize));
}

/// Whether the segment has a point in the box's core.
bool meets(const Segment& segment, const Shape& box) {
    const Quat toLocal = conjugate(box.rotation);
    const Vec3 middle = toLocal * (segment.middle - box.center), half = toLocal * segment.half;
    // The segment runs from -1 to 1, and each axis narrows the part that lies between its two
    // faces. With a half size of 1, a middle at 3 and a half of 4, that part is -1 to -0.5. It is
    // empty once enter passes leave.
    float enter = -1, leave = 1;
    for (int i = 0; i < 3; ++i) {
        // A segment along the faces cannot cross them, and dividing by its tiny half would blow
        // up.
        if (std::abs(half[i]) < tiny) {
            if (std::abs(middle[i]) > box.halfSize[i]) return false;
            continue;
        }
        const float low = (-box.halfSize[i] - middle[i]) / half[i], high = (box.halfSize[i] - middle[i]) / half[i];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave;
}

/// The corners and edges of a box's core, less the sizes that are zero: a line has two corners and one edge.
struct Outline {
    std::array<Vec3, 8> corners;
    std::array<Segment, 12> edges;
    int cornerCount = 1, edgeCount = 0;

    explicit Outline(const Shape& box) {
        Vec3 halves[3];
        int sizes = 0;
        for (int i = 0; i < 3; ++i) {
            if (box.halfSize[i] == 0) continue;
            Vec3 half(0);
            half[i] = box.halfSize[i];
            halves[sizes++] = box.rotation * half;
        }
        // Two corners for each size in use: 8 for a box, 4 for a flat one, 1 for a point. Bit i of
        // a corner's number tells on which side of size i it lies.
        cornerCount = 1 << sizes;
        for (int corner = 0; corner < cornerCount; ++corner) {
            corners[corner] = box.center;
            for (int i = 0; i < sizes; ++i) corners[corner] += (corner >> i) & 1 ? halves[i] : -halves[i];
        }
        for (int i = 0; i < sizes; ++i) {
            for (int corner = 0; corner < cornerCount; ++corner) {
                // Starting from corners whose bit i is clear yields each edge once: 12 for a box,
                // 4 for a flat one, 1 for a line.
                if (((corner >> i) & 1) == 0) edges[edgeCount++] = {corners[corner] + halves[i], halves[i]};
            }
        }
    }
    std::span<const Vec3> cornerList() const { return {corners.data(), std::size_t(cornerCount)}; }
    std::span<const Segment> edgeList() const { return {edges.data(), std::size_t(edgeCount)}; }
};

/// From b's core to a's, zero when they overlap. Cores that overlap have an edge of one in the other, and those
/// apart are nearest at a corner of one or at an edge of each.
Vec3 betweenBoxes(const Shape& a, const Shape& b) {
    const Outline outlineA(a), outlineB(b);
    for (const Segment& edge : outlineA.edgeList()) {
        if (meets(edge, b)) return Vec3(0);
    }
    for (const Segment& edge : outlineB.edgeList()) {
        if (meets(edge, a)) return Vec3(0);
    }
    Vec3 nearest(0);
    float nearestSquared = std::numeric_limits<float>::max();
    const auto consider = [&](Vec3 between) {
        if (const float squared = dot(between, between); squared < nearestSquared) {
            nearest = between;
            nearestSquared = squared;
        }
    };
    for (const Vec3 corner : outlineA.cornerList()) consider(fromBoxToPoint(b, corner));
    // Here the roles are swapped, so the sign turns the vector back to point from b to a.
    for (const Vec3 corner : outlineB.cornerList()) consider(-fromBoxToPoint(a, corner));
    for (const Segment& edgeA : outlineA.edgeList()) {
        for (const Segment& edgeB : outlineB.edgeList()) consider(betweenSegments(edgeA, edgeB));
    }
    return nearest;
}

/// From b's core to a's; zero when the cores overlap.
Vec3 betweenCores(const Shape& a, const Shape& b) {
    if (a.isRound() && b.isRound()) return betweenSegments({a.center, halfAxis(a)}, {b.center, halfAxis(b)});
    if (a.halfSize == Vec3(0)) return fromBoxToPoint(b, a.center);
    if (b.halfSize == Vec3(0)) return -fromBoxToPoint(a, b.center);
    // What remains has a box on at least one side; a capsule's core goes through as a box with a
    // single size.
    return betweenBoxes(a, b);
}

/// The normal of the face of `box` that `point` lies farthest beyond.
Vec3 faceTowards(const Shape& box, Vec3 point) {
    const Vec3 local = conjugate(box.rotation) * (point - box.center);
    const Vec3 beyond = abs(local) - box.halfSize;
    // Inside the box the values are negative, and the largest belongs to the nearest face. Ties go
    // to y first, then x, so a body placed evenly is pushed up or down.
    const int face = beyond.y >= beyond.x && beyond.y >= beyond.z ? 1 : beyond.x >= beyond.z ? 0 : 2;
    Vec3 normal(0);
    normal[face] = local[face] < 0 ? -1.0f : 1.0f;
    return box.rotation * normal;
}

/// How far a ray from `start` goes until it enters a ball around the origin; negative for a miss.
template <class Vector>
float enterBall(Vector start, Vector direction, float radius) {
    // Solves for where the distance from the origin equals the radius and takes the earlier root.
    // From (-5, 0, 0) along (1, 0, 0) a radius of 2 gives 5 - 2 = 3. A start inside has its
    // earlier root behind it, which is negative like a miss.
    const float a = dot(direction, direction), b = dot(start, direction);
    const float discriminant = b * b - a * (dot(start, start) - radius * radius);
    return a < tiny || discriminant < 0 ? -1 : (-b - std::sqrt(discriminant)) / a;
}

float enterCapsule(const Ray& ray, float halfHeight, float radius) {
    const Vec3 nearest(0, glm::clamp(ray.origin.y, -halfHeight, halfHeight), 0);
    if (distance(ray.origin, nearest) <= radius) return -1;
    // The side is tried first, seen from above as a circle. If the ray meets it beyond the
    // straight part, or runs upright, one of the end balls decides.
    const float side = enterBall(onGround(ray.origin), onGround(ray.direction), radius);
    if (side >= 0 && std::abs(ray.at(side).y) <= halfHeight) return side;
    const float top = enterBall(ray.origin - Vec3(0, halfHeight, 0), ray.direction, radius);
    const float bottom = enterBall(ray.origin + Vec3(0, halfHeight, 0), ray.direction, radius);
    // With two hits the nearer counts. With one miss the larger value is the hit, and with two it
    // stays negative.
    return top >= 0 && bottom >= 0 ? std::min(top, bottom) : std::max(top, bottom);
}

float enterBox(const Ray& ray, Vec3 halfSize) {
    float enter = -1, leave = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        if (std::abs(ray.direction[i]) < tiny) {
            if (std::abs(ray.origin[i]) > halfSize[i]) return -1;
            continue;
        }
        const float face = std::copysign(halfSize[i], ray.direction[i]);
        // `face` is the side where the ray leaves, so the opposite one is where it enters. From -4
        // in direction 1 with a half size of 1, it enters at 3 and leaves at 5. A start inside
        // leaves `enter` negative, which intersect() takes for a miss.
        enter = std::max(enter, (-face - ray.origin[i]) / ray.direction[i]);
        leave = std::min(leave, (face - ray.origin[i]) / ray.direction[i]);
    }
    return enter <= leave ? enter : -1;
}

}  // namespace

Shape Shape::sphere(Vec3 center, float radius, Vec3 scale) {
    scale = abs(scale);
    // A ball stays a ball under uneven scale, so it takes the largest.
    return {center, noRotation, Vec3(0), radius * std::max(scale.y, std::max(scale.x, scale.z))};
}

Shape Shape::box(Vec3 center, Vec3 halfSize, Quat rotation, Vec3 scale) {
    return {center, rotation, abs(halfSize * scale), 0};
}

Shape Shape::capsule(Vec3 center, float radius, float height, Quat rotation, Vec3 scale) {
    scale = abs(scale);
    radius *= std::max(scale.x, scale.z);
    // The height includes the round ends: 2 high with a radius of 0.5 leaves a core of 0.5 to
    // either side. A height below twice the radius gives a ball.
    return {center, rotation, {0, std::max(height * scale.y / 2 - radius, 0.0f), 0}, radius};
}

Extent Shape::bounds() const {
    Vec3 reach = abs(halfAxis(*this)) + radius;
    // The reach of a turned box along a world axis is the sum of what its three half sizes
    // contribute to it.
    if (!isRound()) reach += abs(rotation * Vec3(halfSize.x, 0, 0)) + abs(rotation * Vec3(0, 0, halfSize.z));
    return {center - reach, center + reach};
}

Gap gapBetween(const Shape& a, const Shape& b) {
    const Vec3 between = betweenCores(a, b);
    const float coreDistance = length(between);
    // Negative when the shapes overlap, but never below minus both radii, since overlapping cores
    // count as distance 0.
    const float distance = coreDistance - a.radius - b.radius;
    // Between cores that nearly touch, the direction is rounding noise.
    return {distance, coreDistance > 10 * touchDistance ? between / coreDistance : faceTowards(b, a.center)};
}

std::optional<Impact> sweep(Shape moving, Vec3 motion, const Shape& still) {
    const Vec3 start = moving.center;
    float at = 0;
    for (int i = 0; i < maxSweepSteps; ++i) {
        const Gap gap = gapBetween(moving, still);
        // Shapes that touch at the start give a hit at 0 whatever the direction, so
        // Rigidbody::fly() compares the normal with the motion.
        if (gap.distance <= touchDistance) return Impact{at, gap.normal};
        // Convex shapes cannot meet before the gap has closed along its normal.
        const float closing = -dot(motion, gap.normal);
        if (closing <= tiny) break;
        // A gap of 4 straight ahead of a motion of 10 moves `at` to 0.4, the fraction of the
        // motion. At a slant the gap has not closed yet, and the next round measures it anew.
        at += gap.distance / closing;
        if (at > 1) break;
        moving.center = start + motion * at;
    }
    return std::nullopt;
}

std::optional<Impact> intersect(const Ray& ray, const Shape& shape) {
    const Quat toLocal = conjugate(shape.rotation);
    const Ray local{toLocal * (ray.origin - shape.center), toLocal * ray.direction};
    const float at =
        shape.isRound() ? enterCapsule(local, shape.halfSize.y, shape.radius) : enterBox(local, shape.halfSize);
    if (at < 0) return std::nullopt;
    const Vec3 point = ray.at(at);
    // The rotation keeps lengths, so `at` also holds for the ray in world space. On a round shape
    // the normal points from the nearest place of the core to the hit.
    return Impact{at, shape.isRound() ? normalized(fromBoxToPoint(shape, point)) : faceTowards(shape, point)};
}

}  // namespace vexa
