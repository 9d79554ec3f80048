// Finds the solid colliders near a place or along a ray, through a grid over the ground. The order in which it
// visits them depends on its history, so callers must sort whatever they collect.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Queries.h"

namespace vexa {

class ColliderIndex {
public:
    struct Entry {
        Extent bounds;
        LayerMask layer;
        std::uint64_t visit = 0;
        Collider* collider = nullptr;
        Shape shape;
    };

    ColliderIndex() : cells_(gridSize * gridSize) {}

    /// Returns the collider's slot.
    int add(Collider& collider);
    void remove(int slot);
    void markMoved(int slot);

    /// Visits each entry on those layers whose bounds overlap. The visitor must not change the world.
    template <class Visitor>
    void forEachNear(const Extent& bounds, LayerMask mask, Visitor&& visit) {
        beginSearch();
        const auto search = [&](const std::vector<int>& slots) {
            for (const int slot : slots) {
                Entry& entry = entries_[slot];
                if ((entry.layer.bits & mask.bits) && entry.bounds.overlaps(bounds) && isFirstVisit(entry))
                    visit(entry);
            }
        };
        search(oversized_);
        const Cells range = cellsUnder(bounds);
        for (int z = range.minZ; z <= range.maxZ; ++z) {
            for (int x = range.minX; x <= range.maxX; ++x) search(cells_[z * gridSize + x]);
        }
    }

    /// The ray's direction must have length 1.
    std::optional<RayHit> raycast(const Ray& ray, float maxDistance, LayerMask mask);

private:
    static constexpr int gridSize = 128;
    static constexpr float cellSize = 2.5f;
    static constexpr float gridReach = gridSize * cellSize / 2;

    struct Cells {
        int minX = 0, minZ = 0, maxX = -1, maxZ = -1;
        bool operator==(const Cells&) const = default;
    };
    struct Filing {
        Cells cells;
        bool oversized = false;
        bool moved = false;
    };

    static int cellAt(float coordinate);
    static Cells cellsUnder(const Extent& bounds);
    void beginSearch();
    bool isFirstVisit(Entry& entry) const { return std::exchange(entry.visit, visit_) != visit_; }
    void refresh(int slot);
    template <class Change>
    void changeListsOf(int slot, Change change);

    std::vector<Entry> entries_;
    std::vector<Filing> filings_;
    std::vector<std::vector<int>> cells_;
    std::vector<int> oversized_;  // Too large for the grid, such as the ground, or outside it.
    std::vector<int> moved_, free_;
    std::uint64_t visit_ = 0;
};

}  // namespace vexa
