#include "engine/nav/Crowd.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vexa {
namespace {

/// Members see each other across a gap of this size.
constexpr float sight = 1.0f;
/// Within this gap a walker slows down to the pace of the one in front.
constexpr float brakingGap = 0.25f;
/// A walker pushes through those that are this many times lighter.
constexpr float bargingRatio = 2.5f;
/// How much those whom it pushes slow it down.
constexpr float bargingDrag = 3;
constexpr float swerve = 1.4f;
constexpr int separationRounds = 5;
/// Deep overlaps, as after a landing, are eased out instead of flinging anyone away.
constexpr float largestPush = 0.15f;

constexpr int gridSize = 64;
constexpr float cellSize = 2.5f;

int cellAt(float coordinate) {
    const float cell = coordinate / cellSize + gridSize / 2.0f;
    return cell >= gridSize ? gridSize - 1 : cell > 0 ? int(cell) : 0;
}

Vec2 rightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}

bool standsOn(const Crowd::Member& member, Vec2 point) {
    const Vec2 offset = point - member.position;
    return dot(offset, offset) < member.radius * member.radius;
}

bool barges(const Crowd::Member& member, const Crowd::Member& other) {
    return other.movable && member.weight >= other.weight * bargingRatio;
}

/// Like a ship's bow, a barging member turns a push ahead into one to the side, or it would pile up the whole crowd.
Vec2 aside(const Crowd::Member& barger, Vec2 push) {
    const Vec2 ahead = normalized(barger.velocity);
    return rightOf(ahead) * std::copysign(std::max(dot(push, ahead), 0.0f), dot(push, rightOf(ahead)));
}

/// Sorts values into buckets: those of bucket b end up in `sorted`, from `first[b]` up to `first[b + 1]`.
template <class Source>
void fillBuckets(std::size_t buckets, std::vector<int>& first, std::vector<int>& sorted, Source forEachValue) {
    first.assign(buckets + 2, 0);
    forEachValue([&](int bucket, int) { ++first[bucket + 2]; });
    std::partial_sum(first.begin(), first.end(), first.begin());
    sorted.resize(first.back());
    forEachValue([&](int bucket, int value) { sorted[first[bucket + 1]++] = value; });
}

}  // namespace

void Crowd::findNeighbours() {
    fillBuckets(gridSize * gridSize, firstInCell_, byCell_, [&](auto put) {
        for (int i = 0; i < int(members.size()); ++i) {
            if (members[i].solid) put(cellAt(members[i].position.y) * gridSize + cellAt(members[i].position.x), i);
        }
    });
    findPairs();
    fillBuckets(members.size(), firstNeighbour_, neighbours_, [&](auto put) {
        for (const Pair& pair : pairs_) {
            put(pair.first, pair.second);
            put(pair.second, pair.first);
        }
    });
}

void Crowd::findPairs() {
    pairs_.clear();
    for (const int index : byCell_) {
        // The larger of two finds the pair, so a few giants do not widen everyone's search.
        const Member& self = members[index];
        const float reach = 2 * self.radius + sight;
        const int firstX = cellAt(self.position.x - reach), lastX = cellAt(self.position.x + reach);
        for (int z = cellAt(self.position.y - reach), lastZ = cellAt(self.position.y + reach); z <= lastZ; ++z) {
            for (int at = firstInCell_[z * gridSize + firstX]; at < firstInCell_[z * gridSize + lastX + 1]; ++at) {
                const Member& other = members[byCell_[at]];
                if (other.radius == self.radius ? byCell_[at] <= index : other.radius > self.radius) continue;
                const Vec2 offset = other.position - self.position;
                const float range = self.radius + other.radius + sight;
                if (dot(offset, offset) < range * range) pairs_.push_back({index, byCell_[at]});
            }
        }
    }
}

std::span<const int> Crowd::neighboursOf(int index) const {
    return {neighbours_.data() + firstNeighbour_[index], neighbours_.data() + firstNeighbour_[index + 1]};
}

bool Crowd::touchesOwnerOf(int index, Vec2 point, float slack) const {
    const Member& self = members[index];
    return std::ranges::any_of(neighboursOf(index), [&](int neighbour) {
        const Member& other = members[neighbour];
        return standsOn(other, point) && distance(self.position, other.position) <= self.radius + other.radius + slack;
    });
}

Vec2 Crowd::avoid(int index, Vec2 wanted, Vec2 goal, float& side) const {
    const float speed = length(wanted);
    if (speed == 0) return wanted;
    const Vec2 ahead = wanted / speed;
    const float blockage = findBlockage(index, wanted, goal, side);
    return brake(index, normalized(ahead + rightOf(ahead) * (side * swerve * blockage)) * speed);
}

float Crowd::findBlockage(int index, Vec2 wanted, Vec2 goal, float& side) const {
    const Member& self = members[index];
    const float speed = length(wanted);
    const Vec2 ahead = wanted / speed;
    float blockage = 0, crowdingOnRight = 0;
    for (const int neighbour : neighboursOf(index)) {
        const Member& other = members[neighbour];
        const Vec2 offset = other.position - self.position;
        const float room = self.radius + other.radius, across = dot(offset, rightOf(ahead));
        if (dot(offset, ahead) <= 0 || std::abs(across) >= room || barges(self, other) || standsOn(other, goal))
            continue;
        const float urgency =
            clamp01(1 - (length(offset) - room) / sight) * clamp01(1 - dot(other.velocity, ahead) / speed);
        blockage = std::max(blockage, urgency * std::sqrt(1 - std::abs(across) / room));
        crowdingOnRight += urgency * across;
    }
    // Holding on to the chosen side carries a walker along a whole row instead of dithering behind two others.
    if (blockage == 0) {
        side = 0;
    } else if (side == 0) {
        side = crowdingOnRight > 0 ? -1 : 1;
    }
    return blockage;
}

Vec2 Crowd::brake(int index, Vec2 velocity) const {
    const Member& self = members[index];
    const float speed = length(velocity);
    float load = 0;
    for (const int neighbour : neighboursOf(index)) {
        const Member& other = members[neighbour];
        const Vec2 offset = other.position - self.position;
        const float apart = length(offset), gap = apart - self.radius - other.radius;
        if (gap > brakingGap || apart == 0) continue;
        const Vec2 towards = offset / apart;
        if (barges(self, other)) {
            load += other.weight * clamp01(dot(velocity, towards) / speed) * clamp01(1 - gap / brakingGap);
        } else {
            const float allowed = std::max(dot(other.velocity, towards), 0.0f) + speed * clamp01(gap / brakingGap);
            velocity -= towards * std::max(dot(velocity, towards) - allowed, 0.0f);
        }
    }
    return velocity * (self.weight / (self.weight + load * bargingDrag));
}

void Crowd::separate() {
    for (int round = 0; round < separationRounds; ++round) {
        for (const Pair& pair : pairs_) {
            Member &a = members[pair.first], &b = members[pair.second];
            const Vec2 offset = b.position - a.position;
            const float room = a.radius + b.radius;
            if (dot(offset, offset) >= room * room || !(a.movable || b.movable)) continue;
            const float apart = length(offset);
            const Vec2 push = (apart > 0 ? offset / apart : Vec2(0, 1)) * std::min(room - apart, largestPush);
            const float shareOfA = !a.movable ? 0 : !b.movable ? 1 : b.weight / (a.weight + b.weight);
            a.position -= push * shareOfA;
            b.position += push * (1 - shareOfA);
            if (barges(a, b)) b.position += aside(a, push);
            if (barges(b, a)) a.position += aside(b, -push);
        }
    }
}

}  // namespace vexa
