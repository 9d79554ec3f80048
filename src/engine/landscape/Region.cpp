/*
 * Turns a region's settings into one number for a point, from 0 to 1, that says how strongly the
 * region applies there. The weight starts from the height limits, is multiplied by a ramp over the
 * signed depth inside the shape, and with partial cover is compared with noise. Depth is positive
 * inside, and the waves of the edge are added to it before the ramp. The bounds queries use no
 * noise, so they allow for the full wobble instead.
 */
#include "engine/landscape/Region.h"

#include <array>

#include "engine/core/Random.h"

namespace vexa {
namespace {

constexpr float everywhere = 1e6f;
constexpr int latticeSize = 64;

const auto lattice = [] {
    std::array<float, latticeSize * latticeSize> values{};
    Random random;
    for (float& value : values) value = random.range(-1.0f, 1.0f);
    return values;
}();

float latticeNoise(Vec2 point) {
    // The shift of 4096 is a multiple of the lattice size, so it leaves the wrapped cells as they
    // were.
    point += float(latticeSize * 64);  // Positive, so that truncating rounds down.
    const int x = int(point.x), y = int(point.y);
    const Vec2 within = point - Vec2(x, y), eased = within * within * (3.0f - 2.0f * within);
    const auto value = [&](int dx, int dy) { return cellNoise(x + dx, y + dy); };
    return mix(mix(value(0, 0), value(1, 0), eased.x), mix(value(0, 1), value(1, 1), eased.x), eased.y);
}

float ramp(float value, float length) {
    const float t = clamp01(value / std::max(length, 1e-4f));
    return t * t * (3 - 2 * t);
}

float distanceToPath(const std::vector<Vec2>& path, Vec2 point) {
    float nearestSquared = everywhere;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 along = path[i] - path[i - 1], from = point - path[i - 1];
        // The clamp stays on the segment, and the least divisor keeps two equal points from
        // dividing by zero.
        const Vec2 offset = from - along * clamp01(glm::dot(from, along) / std::max(glm::dot(along, along), 1e-6f));
        nearestSquared = std::min(nearestSquared, glm::dot(offset, offset));
    }
    return std::sqrt(nearestSquared);
}

}  // namespace

float cellNoise(int x, int y) {
    // The unsigned cast wraps negative cells too: -1 becomes 63.
    return lattice[unsigned(y) % latticeSize * latticeSize + unsigned(x) % latticeSize];
}

float groundNoise(Vec2 point, int seed) {
    // Each octave is turned against the last, which hides the lattice.
    const auto turned = [](Vec2 p) { return Vec2(0.8f * p.x - 0.6f * p.y, 0.6f * p.x + 0.8f * p.y); };
    const Vec2 broad = turned(point) + Vec2(17.3f, 5.7f) * float(seed), fine = turned(broad) * 2.3f;
    // The shares add up to 1, which keeps the sum within -1..1.
    return 0.62f * latticeNoise(broad) + 0.27f * latticeNoise(fine) + 0.11f * latticeNoise(turned(fine) * 2.6f);
}

float Region::depthInside(Vec2 point) const {
    point -= at;
    float depth = everywhere;
    if (box) {
        // With half size (10, 5) and corner 2, the point (9, 0) gives beyond (1, -3) and depth 2 -
        // 1 - 0 = 1.
        const Vec2 beyond = glm::abs(point) - *box + corner;
        depth = corner - glm::length(glm::max(beyond, 0.0f)) - std::min(std::max(beyond.x, beyond.y), 0.0f);
    } else if (oval) {
        const float reach = glm::length(point / *oval), slope = glm::length(point / (*oval * *oval));
        // At the centre the slope is 0, so the smaller radius stands in.
        depth = slope > 0 ? (1 - reach) * reach / slope : std::min(oval->x, oval->y);
    } else if (!path.empty()) {
        depth = distanceToPath(path, point);
    }
    if (width > 0) depth = width / 2 - std::abs(depth);
    return outside ? -depth : depth;
}

float Region::weight(Vec2 point, float groundHeight) const {
    float share = 1;
    if (heights) {
        const float edge = blur * 2;
        share = ramp(groundHeight - heights->x, edge) * ramp(heights->y - groundHeight, edge);
        if (share == 0) return 0;
    }
    float depth = depthInside(point);
    if (depth <= -wobble) return 0;
    // Noise takes away at most `wobble`, so deeper points reach the full ramp without it.
    if (wobble > 0 && depth < wobble + feather) depth += wobble * groundNoise(point / grain, seed + 1);
    share *= ramp(depth, feather);
    if (share == 0 || cover >= 1) return share;
    // Towards the region's edge the patches shrink instead of fading.
    constexpr float noiseSpread = 0.55f;
    // At cover 0.5 a share of 1 gives threshold 0; a share of 0.4 gives 0.6, which only the peaks
    // of the noise pass.
    const float threshold = noiseSpread * (1 - 2 * cover) + (1 - share);
    return ramp(groundNoise(point / grain, seed) - threshold + blur, 2 * blur);
}

bool Region::mayTouch(Vec2 center, float radius) const {
    constexpr float ovalError = 1.5f;  // The distance to an oval is only an estimate.
    return depthInside(center) > -(radius + wobble) * ovalError;
}

std::optional<Vec2> Region::halfSize() const {
    if (outside || (!box && !oval && path.empty())) return std::nullopt;
    Vec2 half = box.value_or(oval.value_or(Vec2(0)));
    for (const Vec2 point : path) half = glm::max(half, glm::abs(point));
    return half + width / 2 + wobble;
}

}  // namespace vexa
