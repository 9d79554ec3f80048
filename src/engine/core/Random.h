// A small seeded generator whose numbers are the same on every platform.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace vexa {

class Random {
public:
    explicit Random(std::uint64_t value = 1) : state_(value) {}
    void seed(std::uint64_t value) { state_ = value; }

    std::uint64_t next();
    /// From 0 up to, but not including, 1.
    float value();
    /// From `min` up to, but not including, `max`; `min` when the range is empty.
    int range(int min, int max);
    float range(float min, float max);
    Vec2 insideCircle();
    Vec3 insideSphere();

private:
    std::uint64_t state_;
};

/// For whatever can change the course of the game. Looks and sounds must never draw from it.
Random& rulesRandom();
/// For whatever only shows or sounds.
Random& looksRandom();

}  // namespace vexa
