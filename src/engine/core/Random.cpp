/*
 * Advances one 64-bit state per draw and shapes floats, whole numbers and points from it, so
 * results depend on the seed and on the number and order of calls.
 */
#include "engine/core/Random.h"

namespace vexa {

// SplitMix64: every seed, however small, starts a good stream.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float Random::value() {
    // A float holds 24 bits exactly, so the top value is 16777215/16777216 and rounding cannot
    // reach 1.
    return float(next() >> 40) / float(1 << 24);
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    // The width is taken in 64 bits because `max - min` can overflow an int.
    return int(min + std::int64_t(next() % std::uint64_t(std::int64_t(max) - min)));
}

float Random::range(float min, float max) {
    return mix(min, max, value());
}

Vec2 Random::insideCircle() {
    for (;;) {
        const Vec2 point{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 Random::insideSphere() {
    for (;;) {
        const Vec3 point{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Random& rulesRandom() {
    static Random generator(1);
    return generator;
}

Random& looksRandom() {
    static Random generator(2);
    return generator;
}

}  // namespace vexa
