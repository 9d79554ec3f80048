/*
 * Files solid colliders by the ground cells under their bounds. Adding or moving one merely queues
 * its slot; the next search first brings the queued entries up to date, so many moves between
 * searches cost one refresh. Each search has its own number, which keeps a collider listed in
 * several cells from being handled twice. Large or outlying colliders sit in a separate list that
 * every search goes through.
 */
#include "engine/physics/ColliderIndex.h"

#include <limits>

#include "engine/scene/GameObject.h"

namespace vexa {
namespace {

// A square of 16 by 16 cells, 40 units wide, still fits in the grid.
constexpr int mostCellsPerCollider = 256;

}  // namespace

int ColliderIndex::add(Collider& collider) {
    if (free_.empty()) {
        free_.push_back(int(entries_.size()));
        entries_.emplace_back();
        filings_.emplace_back();
    }
    const int slot = free_.back();
    free_.pop_back();
    entries_[slot].collider = &collider;
    markMoved(slot);
    return slot;
}

template <class Change>
void ColliderIndex::changeListsOf(int slot, Change change) {
    const Filing& filing = filings_[slot];
    if (filing.oversized) return void(change(oversized_));
    for (int z = filing.cells.minZ; z <= filing.cells.maxZ; ++z) {
        for (int x = filing.cells.minX; x <= filing.cells.maxX; ++x) change(cells_[z * gridSize + x]);
    }
}

void ColliderIndex::remove(int slot) {
    changeListsOf(slot, [slot](std::vector<int>& list) { std::erase(list, slot); });
    // Emptying the cells makes `refresh` file the slot's next owner even if it stands in the same
    // place. The flag stays, because the slot may still be queued and must not be queued twice.
    filings_[slot] = {.moved = filings_[slot].moved};
    entries_[slot].collider = nullptr;
    free_.push_back(slot);
}

void ColliderIndex::markMoved(int slot) {
    if (!std::exchange(filings_[slot].moved, true)) moved_.push_back(slot);
}

int ColliderIndex::cellAt(float coordinate) {
    const float cell = (coordinate + gridReach) / cellSize;
    // Coordinate 0 falls in cell 160 / 2.5 = 64. Anything outside is clamped to the rim before the
    // conversion to int, which could otherwise overflow.
    return cell >= gridSize ? gridSize - 1 : cell > 0 ? int(cell) : 0;
}

ColliderIndex::Cells ColliderIndex::cellsUnder(const Extent& bounds) {
    return {cellAt(bounds.min.x), cellAt(bounds.min.z), cellAt(bounds.max.x), cellAt(bounds.max.z)};
}

void ColliderIndex::beginSearch() {
    ++visit_;
    for (const int slot : moved_) {
        filings_[slot].moved = false;
        // A slot freed while queued has no collider and is skipped.
        if (entries_[slot].collider) refresh(slot);
    }
    moved_.clear();
}

void ColliderIndex::refresh(int slot) {
    Entry& entry = entries_[slot];
    entry.shape = entry.collider->shape();
    entry.bounds = entry.shape.bounds();
    entry.layer = LayerMask::only(entry.collider->object().layer());

    const Cells cells = cellsUnder(entry.bounds);
    // Shape, bounds and layer are already renewed; just the lists can stay as they are.
    if (cells == filings_[slot].cells) return;
    // A rim cell also stands for everything beyond it, so whatever touches the rim counts as
    // oversized.
    const bool onRim = std::min(cells.minX, cells.minZ) == 0 || std::max(cells.maxX, cells.maxZ) == gridSize - 1;
    const int count = (cells.maxX - cells.minX + 1) * (cells.maxZ - cells.minZ + 1);
    // Must run while the old filing is in place, since that names the lists to leave.
    changeListsOf(slot, [slot](std::vector<int>& list) { std::erase(list, slot); });
    filings_[slot] = {cells, onRim || count > mostCellsPerCollider};
    changeListsOf(slot, [slot](std::vector<int>& list) { list.push_back(slot); });
}

std::optional<RayHit> ColliderIndex::raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    beginSearch();
    RayHit best{.distance = maxDistance};
    const auto search = [&](const std::vector<int>& slots) {
        for (const int slot : slots) {
            Entry& entry = entries_[slot];
            if (!(entry.layer.bits & mask.bits) || !isFirstVisit(entry)) continue;
            const auto hit = intersect(ray, entry.shape);
            if (!hit || hit->at > best.distance) continue;
            // Equal distances go to the lower order, so the result does not depend on the order of
            // the lists.
            if (hit->at == best.distance && best.collider && best.collider->order() < entry.collider->order()) continue;
            best = {entry.collider, ray.at(hit->at), hit->normal, hit->at};
        }
    };
    // Comes first because a hit here, such as on the ground, shortens the walk.
    search(oversized_);

    // Walks the cells under the ray until the best hit lies before the next one. A ray from outside the grid walks
    // along the rim, which is empty, until it comes in.
    const Vec2 origin = onGround(ray.origin), direction = onGround(ray.direction);
    int cell[2] = {cellAt(origin.x), cellAt(origin.y)};
    const auto leavesCellAt = [&](int axis) {
        const bool rising = direction[axis] > 0;
        if (direction[axis] == 0 || cell[axis] == (rising ? gridSize - 1 : 0))
            return std::numeric_limits<float>::infinity();
        // Distance along the ray to the next cell border on this axis. From x = 0 with direction
        // 0.6, the border at 2.5 is 4.17 away. Infinity means the axis is never crossed again.
        return (float(cell[axis] + rising) * cellSize - gridReach - origin[axis]) / direction[axis];
    };
    float leaves[2] = {leavesCellAt(0), leavesCellAt(1)};
    while (true) {
        search(cells_[cell[1] * gridSize + cell[0]]);
        const int axis = leaves[0] < leaves[1] ? 0 : 1;
        // Before any hit, `best.distance` is the maximum distance, so this also ends a walk that
        // finds nothing.
        if (!(leaves[axis] < best.distance)) break;
        cell[axis] += direction[axis] > 0 ? 1 : -1;
        leaves[axis] = leavesCellAt(axis);
    }
    return best.collider ? std::optional(best) : std::nullopt;
}

}  // namespace vexa
