// Vectors, rotations and colours. Space is left-handed: y is up, +z is forward and yaw 90 faces +x.
// Angles are degrees; Euler angles apply z, then x, then y, and positive pitch looks down.
#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <optional>
#include <string_view>

namespace vexa {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

inline constexpr float pi = 3.14159265358979f;
inline constexpr Quat noRotation{1, 0, 0, 0};

namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
}  // namespace axis

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    /// From "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);

    constexpr Vec3 rgb() const { return {r, g, b}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = axis::forward;

    Vec3 at(float distance) const { return origin + direction * distance; }
};

constexpr float clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// 0..1 as the nearest of 0..255.
constexpr std::uint8_t toByte(float share) {
    return std::uint8_t((int(clamp01(share) * 510) + 1) / 2);
}

/// Not clamped: `t` may lie outside 0..1.
using glm::mix;
inline Color mix(const Color& from, const Color& to, float t) {
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 normalized(Vec3 vector);
Vec2 normalized(Vec2 vector);
inline Vec2 onGround(Vec3 point) {
    return {point.x, point.z};
}
float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);

/// The shortest turn from one angle to another, in -180..180.
float angleDelta(float from, float to);
float angleBetween(Vec3 a, Vec3 b);
float angleBetween(Quat a, Quat b);

Quat fromEuler(Vec3 degrees);
inline Quat fromEuler(float pitch, float yaw, float roll) {
    return fromEuler(Vec3(pitch, yaw, roll));
}
/// Each angle in 0..360.
Vec3 toEuler(Quat rotation);
Quat aroundAxis(Vec3 axis, float degrees);
/// Turns +z to `forward`; no rotation for a zero vector.
Quat lookRotation(Vec3 forward, Vec3 up = axis::up);
/// By the shorter arc, with `t` clamped to 0..1.
Quat slerp(Quat from, Quat to, float t);
Quat rotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace vexa
