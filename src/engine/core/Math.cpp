#include "engine/core/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace vexa {
namespace {

constexpr float shortestVector = 1e-5f;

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
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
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
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float angleDelta(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

float angleBetween(Vec3 a, Vec3 b) {
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float angleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat aroundAxis(Vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), normalized(axis));
}

Quat fromEuler(Vec3 degrees) {
    const Vec3 half = glm::radians(degrees) / 2.0f;
    const Vec3 s = glm::sin(half), c = glm::cos(half);
    return Quat(c.y, 0, s.y, 0) * Quat(c.x, s.x, 0, 0) * Quat(c.z, 0, 0, s.z);
}

Vec3 toEuler(Quat rotation) {
    const Vec3 forward = rotation * axis::forward, right = rotation * axis::right, up = rotation * axis::up;
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    if (level < 1e-4f) return {wrapDegrees(pitch), wrapDegrees(std::atan2(-right.z, right.x)), 0};
    return {wrapDegrees(pitch), wrapDegrees(std::atan2(forward.x, forward.z)), wrapDegrees(std::atan2(right.y, up.y))};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3(0)) return noRotation;
    Vec3 x = normalized(glm::cross(up, z));
    if (x == Vec3(0)) x = normalized(glm::cross(z, std::abs(z.x) < 0.9f ? glm::cross(axis::right, z) : axis::up));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    return angle <= maxDegrees ? to : vexa::slerp(from, to, maxDegrees / angle);
}

}  // namespace vexa
