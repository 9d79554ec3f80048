#include "engine/physics/Shape.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <cmath>
#include <limits>

#include "engine/physics/BulletMath.h"

namespace vexa {
namespace {

constexpr float tiny = 1e-6f;
constexpr float touchDistance = 1e-3f;
constexpr int maxSweepSteps = 24;

/// A shape without its radius, for Bullet's distance search.
class Core final : public btConvexInternalShape {
public:
    explicit Core(Vec3 halfSize) : half_(toBullet(halfSize)) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = 0;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& towards) const override {
        return {std::copysign(half_.x(), towards.x()), std::copysign(half_.y(), towards.y()),
                std::copysign(half_.z(), towards.z())};
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* towards, btVector3* corners,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) corners[i] = localGetSupportingVertexWithoutMargin(towards[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Core"; }

private:
    btVector3 half_;
};

Vec3 halfAxis(const Shape& round) {
    return round.rotation * Vec3(0, round.halfSize.y, 0);
}

/// From the nearest point of b's middle line to the nearest point of a's.
Vec3 betweenLines(const Shape& a, const Shape& b) {
    const Vec3 u = halfAxis(a), v = halfAxis(b), w = a.center - b.center;
    const float uu = dot(u, u), uv = dot(u, v), vv = dot(v, v), uw = dot(u, w), vw = dot(v, w);
    const auto along = [](float part, float whole) { return whole > tiny ? glm::clamp(part / whole, -1.0f, 1.0f) : 0; };
    const float guess = along(uv * vw - vv * uw, uu * vv - uv * uv);
    const float t = along(uv * guess + vw, vv);
    return w + u * along(uv * t - uw, uu) - v * t;
}

Vec3 fromBoxToPoint(const Shape& box, Vec3 point) {
    const Vec3 local = conjugate(box.rotation) * (point - box.center);
    return box.rotation * (local - glm::clamp(local, -box.halfSize, box.halfSize));
}

/// From b's core to a's; zero when the cores overlap.
Vec3 betweenCores(const Shape& a, const Shape& b) {
    if (a.isRound() && b.isRound()) return betweenLines(a, b);
    if (a.halfSize == Vec3(0)) return fromBoxToPoint(b, a.center);
    if (b.halfSize == Vec3(0)) return -fromBoxToPoint(a, b.center);

    const Core coreA(a.halfSize), coreB(b.halfSize);
    btGjkEpaSolver2::sResults nearest;
    if (!btGjkEpaSolver2::Distance(&coreA, toBullet(a.center, a.rotation), &coreB, toBullet(b.center, b.rotation),
                                   toBullet(a.center - b.center), nearest)) {
        return Vec3(0);
    }
    return fromBullet(nearest.witnesses[0] - nearest.witnesses[1]);
}

/// The normal of the face of `box` that `point` lies farthest beyond.
Vec3 faceTowards(const Shape& box, Vec3 point) {
    const Vec3 local = conjugate(box.rotation) * (point - box.center);
    const Vec3 beyond = abs(local) - box.halfSize;
    const int face = beyond.y >= beyond.x && beyond.y >= beyond.z ? 1 : beyond.x >= beyond.z ? 0 : 2;
    Vec3 normal(0);
    normal[face] = local[face] < 0 ? -1.0f : 1.0f;
    return box.rotation * normal;
}

/// How far a ray from `start` goes until it enters a ball around the origin; negative for a miss.
template <class Vector>
float enterBall(Vector start, Vector direction, float radius) {
    const float a = dot(direction, direction), b = dot(start, direction);
    const float discriminant = b * b - a * (dot(start, start) - radius * radius);
    return a < tiny || discriminant < 0 ? -1 : (-b - std::sqrt(discriminant)) / a;
}

float enterCapsule(const Ray& ray, float halfHeight, float radius) {
    const Vec3 nearest(0, glm::clamp(ray.origin.y, -halfHeight, halfHeight), 0);
    if (distance(ray.origin, nearest) <= radius) return -1;
    const float side = enterBall(onGround(ray.origin), onGround(ray.direction), radius);
    if (side >= 0 && std::abs(ray.at(side).y) <= halfHeight) return side;
    const float top = enterBall(ray.origin - Vec3(0, halfHeight, 0), ray.direction, radius);
    const float bottom = enterBall(ray.origin + Vec3(0, halfHeight, 0), ray.direction, radius);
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
        enter = std::max(enter, (-face - ray.origin[i]) / ray.direction[i]);
        leave = std::min(leave, (face - ray.origin[i]) / ray.direction[i]);
    }
    return enter <= leave ? enter : -1;
}

}  // namespace

Shape Shape::sphere(Vec3 center, float radius, Vec3 scale) {
    scale = abs(scale);
    return {center, noRotation, Vec3(0), radius * std::max(scale.y, std::max(scale.x, scale.z))};
}

Shape Shape::box(Vec3 center, Vec3 halfSize, Quat rotation, Vec3 scale) {
    return {center, rotation, abs(halfSize * scale), 0};
}

Shape Shape::capsule(Vec3 center, float radius, float height, Quat rotation, Vec3 scale) {
    scale = abs(scale);
    radius *= std::max(scale.x, scale.z);
    return {center, rotation, {0, std::max(height * scale.y / 2 - radius, 0.0f), 0}, radius};
}

Extent Shape::bounds() const {
    Vec3 reach = abs(halfAxis(*this)) + radius;
    if (!isRound()) reach += abs(rotation * Vec3(halfSize.x, 0, 0)) + abs(rotation * Vec3(0, 0, halfSize.z));
    return {center - reach, center + reach};
}

Gap gapBetween(const Shape& a, const Shape& b) {
    const Vec3 between = betweenCores(a, b);
    const float coreDistance = length(between);
    const float distance = coreDistance - a.radius - b.radius;
    // Between cores that nearly touch, the direction is rounding noise.
    return {distance, coreDistance > 10 * touchDistance ? between / coreDistance : faceTowards(b, a.center)};
}

std::optional<Impact> sweep(Shape moving, Vec3 motion, const Shape& still) {
    const Vec3 start = moving.center;
    float at = 0;
    for (int i = 0; i < maxSweepSteps; ++i) {
        const Gap gap = gapBetween(moving, still);
        if (gap.distance <= touchDistance) return Impact{at, gap.normal};
        // Convex shapes cannot meet before the gap has closed along its normal.
        const float closing = -dot(motion, gap.normal);
        if (closing <= tiny) break;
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
    return Impact{at, shape.isRound() ? normalized(fromBoxToPoint(shape, point)) : faceTowards(shape, point)};
}

}  // namespace vexa
