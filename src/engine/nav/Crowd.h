// Keeps walkers apart on the plane: who is near whom, how each steers round the others, and who gives way where they
// still collide. It is rebuilt every step, so the result depends only on the members and their order.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace vexa {

class Crowd {
public:
    struct Member {
        Vec2 position{0};
        float radius = 0;
        /// The lighter of two gives way more.
        float weight = 1;
        /// How it moved in the last step.
        Vec2 velocity{0};
        bool movable = false;
        /// False for one that passes over the others.
        bool solid = true;
    };

    std::vector<Member> members;

    /// Call once the members stand, and before the rest.
    void findNeighbours();
    /// Whether the member touches another one that stands on `point`.
    bool touchesOwnerOf(int index, Vec2 point, float slack) const;
    /// The velocity with which the member goes round, or waits behind, those it cannot push aside. `side` remembers
    /// from step to step which way round it has chosen.
    Vec2 avoid(int index, Vec2 wanted, Vec2 goal, float& side) const;
    /// Pushes overlapping members apart.
    void separate();

private:
    struct Pair {
        int first, second;
    };

    std::span<const int> neighboursOf(int index) const;
    void findPairs();
    /// From 0 for a free way to 1 for someone standing right in front.
    float findBlockage(int index, Vec2 wanted, Vec2 goal, float& side) const;
    Vec2 brake(int index, Vec2 velocity) const;

    std::vector<Pair> pairs_;
    std::vector<int> neighbours_, firstNeighbour_;
    std::vector<int> byCell_, firstInCell_;
};

}  // namespace vexa
