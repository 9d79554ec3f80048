/*
 * Implements the vector, colour and rotation helpers, with glm for the algebra and exact:: for
 * trigonometry. Degrees become radians on the way in and are turned back on the way out. Several
 * functions lean on `normalized` giving zero for a vector without direction, and `rotateTowards`
 * is `angleBetween` followed by `slerp`.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/core/Exact.h"

namespace vexa {
namespace {

constexpr float shortestVector = 1e-5f;

// Expects -180..180, as atan2 yields: -90 becomes 270, while -0.0005 becomes 0.
float wrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    constexpr float roundingNoise = 1e-3f;  // Or a level object would read as 359.9999.
    return degrees < -roundingNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // from_chars stops at the first character that is not a hex digit, so "#12345g" ends early and
    // is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // "#ffcc0080" splits into ffcc00 and an alpha of 128/255.
    return text.size() == 7 ? hex(bits) : hex(bits >> 8, float(bits & 255) / 255);
}

Vec3 normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > shortestVector ? vector / length : Vec3(0);
}

Vec2 normalized(Vec2 vector) {
    return Vec2(normalized(Vec3(vector, 0)));
}

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // A negative maxStep passes the first test even at distance 0, and would then divide by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float angleDelta(float from, float to) {
    // From 350 to 10 the difference is -340, and the remainder 20.
    return exact::remainder(to - from, 360.0f);
}

float angleBetween(Vec3 a, Vec3 b) {
    // The two lengths cancel in atan2, so neither vector need be a unit; near 0 and 180 this is
    // also more accurate than the arc cosine of the dot product.
    return glm::degrees(exact::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float angleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // The vector part has the length sin(angle/2) and w is cos(angle/2). A quaternion and its
    // negative are the same rotation, so the sign of w is dropped, which keeps the result in
    // 0..180.
    return glm::degrees(2 * exact::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat aroundAxis(Vec3 axis, float degrees) {
    const exact::SinCos half = exact::sinCos(glm::radians(degrees) / 2);
    return Quat(half.cos, normalized(axis) * half.sin);
}

Quat fromEuler(Vec3 degrees) {
    const Vec3 half = glm::radians(degrees) / 2.0f;
    const exact::SinCos x = exact::sinCos(half.x), y = exact::sinCos(half.y), z = exact::sinCos(half.z);
    return Quat(y.cos, 0, y.sin, 0) * Quat(x.cos, x.sin, 0, 0) * Quat(z.cos, 0, 0, z.sin);
}

// Reads the angles off the turned axes. `level` is the cosine of the pitch without its sign, so
// pitch lies within 90 degrees of level before wrapping: a pitch of 100 comes back as 80, with yaw
// and roll turned by 180.
Vec3 toEuler(Quat rotation) {
    const Vec3 forward = rotation * axis::forward, right = rotation * axis::right, up = rotation * axis::up;
    const float level = exact::hypot(forward.x, forward.z);
    const float pitch = exact::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    if (level < 1e-4f) return {wrapDegrees(pitch), wrapDegrees(exact::atan2(-right.z, right.x)), 0};
    return {wrapDegrees(pitch), wrapDegrees(exact::atan2(forward.x, forward.z)),
            wrapDegrees(exact::atan2(right.y, up.y))};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3(0)) return noRotation;
    Vec3 x = normalized(glm::cross(up, z));
    // `forward` runs along `up`, so another sideways axis is needed. Looking straight up, z is (0,
    // 1, 0) and x comes out as (1, 0, 0); when z is itself near the x axis, world up serves
    // instead.
    if (x == Vec3(0)) x = normalized(glm::cross(z, std::abs(z.x) < 0.9f ? glm::cross(axis::right, z) : axis::up));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat slerp(Quat from, Quat to, float t) {
    t = clamp01(t);
    float cosine = glm::dot(from, to);
    // Negating a quaternion keeps its rotation but takes the shorter arc.
    if (cosine < 0) {
        to = -to;
        cosine = -cosine;
    }
    // So close that the sine of the angle is too small to divide by.
    if (cosine > 1 - std::numeric_limits<float>::epsilon()) return glm::normalize(from * (1 - t) + to * t);
    // The early return also catches a cosine rounded above 1, for which acos would give a NaN.
    const float angle = exact::acos(cosine);
    return glm::normalize((exact::sin((1 - t) * angle) * from + exact::sin(t * angle) * to) / exact::sin(angle));
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    // With 90 degrees to go and 30 allowed, t is 1/3. Equal rotations return at the first test,
    // before the division.
    return angle <= maxDegrees ? to : vexa::slerp(from, to, maxDegrees / angle);
}

}  // namespace vexa
