/*
 * Bakes solids into a navigation mesh in two stages. First the field becomes a grid of open cells,
 * and each solid closes those where a walker's middle would come too near. Then the largest
 * connected stretch goes through Recast as a flat floor, which turns it into outlines and convex
 * areas, and Detour packs these into bytes behind a checksum header. Clearance is settled in the
 * grid, so Recast does no shrinking of its own. Any step that fails throws.
 */
#include "engine/nav/PathGraphBaker.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <memory>

#include "engine/core/Error.h"
#include "engine/core/Transform.h"
#include "engine/nav/PathGraphFormat.h"

namespace vexa {
namespace {

constexpr float cellSize = 0.25f;
constexpr float shinHeight = 0.3f, headHeight = 2;
// `headHeight` in cells: 2 / 0.25 = 8. It must follow when either of them changes.
constexpr int headroomInCells = 8;
// Outlines may stray one cell, 0.25 units, from the cells' edges, which straightens the stairs
// along slanted obstacles.
constexpr float outlineErrorInCells = 1;
/// Short edges keep the areas compact, which keeps searched paths near the shortest.
constexpr int longestEdgeInCells = 40;
// Detour accepts no more than 6 corners per polygon.
constexpr int cornersPerArea = 6;

// The fallback values repeat the defaults of the collider components, so a key that is left out
// means the same here as in the engine.
void readSolid(const Node& collider, const Transform& place, std::vector<Shape>& solids) {
    if (!collider.key.ends_with("Collider") || collider.get("isTrigger", false) || !collider.get("enabled", true))
        return;
    const Vec3 center = place.apply(collider.get("center", Vec3(0)));
    const float radius = collider.get("radius", 0.5f);
    if (collider.key == "+BoxCollider") {
        solids.push_back(Shape::box(center, collider.get("size", Vec3(1)) / 2.0f, place.rotation, place.scale));
    } else if (collider.key == "+SphereCollider") {
        solids.push_back(Shape::sphere(center, radius, place.scale));
    } else {
        // Every other key that ends in "Collider" is read as a capsule, so a new kind of collider
        // needs its own branch.
        solids.push_back(Shape::capsule(center, radius, collider.get("height", 2.0f), place.rotation, place.scale));
    }
}

void readObject(const Node& object, const Transform& parent, std::vector<Shape>& solids) {
    // Leaves out the whole subtree, since children are reached through their parent.
    if (!object.get("active", true)) return;
    const Transform place = parent * Transform{object.get("position", Vec3(0)), object.get("rotation", noRotation),
                                               object.get("scale", Vec3(1))};
    for (const Node& entry : object.children) {
        if (entry.kind != Node::Kind::Block || entry.assigned) continue;
        if (entry.key.starts_with('+')) {
            readSolid(entry, place, solids);
        } else {
            readObject(entry, place, solids);
        }
    }
}

/// The field as square cells, each walkable or not.
struct Cells {
    int width, depth;
    Vec2 origin;
    // Row by row: cell (x, z) is at z * width + x. The plain cell numbers below use the same rule.
    std::vector<bool> open;

    Vec2 middleOf(int x, int z) const { return origin + (Vec2(x, z) + 0.5f) * cellSize; }
};

void block(Cells& cells, const Shape& solid, float clearance) {
    const Extent bounds = solid.bounds();
    // This test cannot be left to the gap below: the walker's rounded ends reach past shins and
    // head by the clearance, so a kerb 0.2 high would close cells.
    if (bounds.max.y < shinHeight || bounds.min.y > headHeight) return;
    // A first guess from the bounds; the gap decides. With the origin at -50 and clearance 0.8, a
    // box from x = 1 to 2 gives cells 200 to 211. Cell 200 has its middle at 0.125, which is 0.875
    // away, and stays open.
    const Vec2 first = (onGround(bounds.min) - clearance - cells.origin) / cellSize;
    const Vec2 last = (onGround(bounds.max) + clearance - cells.origin) / cellSize;
    for (int z = std::max(int(first.y), 0); z <= std::min(int(last.y), cells.depth - 1); ++z) {
        for (int x = std::max(int(first.x), 0); x <= std::min(int(last.x), cells.width - 1); ++x) {
            const Vec2 middle = cells.middleOf(x, z);
            const Shape walker{{middle.x, (shinHeight + headHeight) / 2, middle.y},
                               noRotation,
                               {0, (headHeight - shinHeight) / 2, 0},
                               clearance};
            if (gapBetween(walker, solid).distance < 0) cells.open[z * cells.width + x] = false;
        }
    }
}

/// Closes the cells connected to `seed` and returns them.
std::vector<int> takeStretch(Cells& cells, int seed) {
    std::vector<int> stretch;
    const auto take = [&](int x, int z) {
        if (x < 0 || z < 0 || x >= cells.width || z >= cells.depth || !cells.open[z * cells.width + x]) return;
        cells.open[z * cells.width + x] = false;
        stretch.push_back(z * cells.width + x);
    };
    take(seed % cells.width, seed / cells.width);
    // The result doubles as the queue: cells appended by `take` are visited in turn. Closing a
    // cell as it is taken keeps it from being added twice. Cells that touch just at a corner do
    // not connect.
    for (std::size_t i = 0; i < stretch.size(); ++i) {
        const int x = stretch[i] % cells.width, z = stretch[i] / cells.width;
        take(x - 1, z);
        take(x + 1, z);
        take(x, z - 1);
        take(x, z + 1);
    }
    return stretch;
}

// Takes a copy, because the search closes every cell it visits. Of equally large stretches the
// first one found wins.
std::vector<int> largestStretch(Cells cells) {
    std::vector<int> largest;
    for (int seed = 0; seed < int(cells.open.size()); ++seed) {
        if (auto stretch = takeStretch(cells, seed); stretch.size() > largest.size()) largest = std::move(stretch);
    }
    return largest;
}

void require(bool succeeded, const char* step) {
    if (!succeeded) throw Error(std::string("the path graph cannot be made: ") + step);
}

template <class T>
std::unique_ptr<T, void (*)(T*)> own(T* object, void (*release)(T*)) {
    // Ties each Recast object to its own release function, so it is also freed when `require`
    // throws halfway.
    return {object, release};
}

void outlineAreas(const Cells& cells, rcPolyMesh& areas) {
    const std::vector<int> ground = largestStretch(cells);
    require(!ground.empty(), "no ground is walkable");

    rcContext context(false);
    const Vec2 end = cells.origin + Vec2(cells.width, cells.depth) * cellSize;
    // The floor is one cell thick and starts a cell below zero, so its top lies at height 0, where
    // the searches put their points.
    const float min[] = {cells.origin.x, -cellSize, cells.origin.y}, max[] = {end.x, headHeight, end.y};
    const auto heights = own(rcAllocHeightfield(), rcFreeHeightField);
    require(rcCreateHeightfield(&context, *heights, cells.width, cells.depth, min, max, cellSize, cellSize), "heights");
    for (const int cell : ground)
        rcAddSpan(&context, *heights, cell % cells.width, cell / cells.width, 0, 1, RC_WALKABLE_AREA, 1);

    const auto floor = own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    require(rcBuildCompactHeightfield(&context, headroomInCells, 1, *heights, *floor), "floor");
    // The zeros mean no border, as the mesh is a single tile, and no least size, as the stretch
    // has already been chosen.
    require(rcBuildDistanceField(&context, *floor) && rcBuildRegions(&context, *floor, 0, 0, 0), "regions");
    const auto outlines = own(rcAllocContourSet(), rcFreeContourSet);
    require(rcBuildContours(&context, *floor, outlineErrorInCells, longestEdgeInCells, *outlines), "outlines");
    require(rcBuildPolyMesh(&context, *outlines, cornersPerArea, areas), "areas");
}

std::string serialize(const rcPolyMesh& areas) {
    // Detour's default filter rejects polygons without any flag, so each one gets a nonzero value.
    const std::vector<unsigned short> walkable(areas.npolys, 1);
    dtNavMeshCreateParams mesh{};
    mesh.verts = areas.verts;
    mesh.vertCount = areas.nverts;
    mesh.polys = areas.polys;
    mesh.polyAreas = areas.areas;
    mesh.polyFlags = walkable.data();
    mesh.polyCount = areas.npolys;
    mesh.nvp = areas.nvp;
    rcVcopy(mesh.bmin, areas.bmin);
    rcVcopy(mesh.bmax, areas.bmax);
    mesh.walkableHeight = headHeight;
    mesh.walkableClimb = shinHeight;
    // Corners are stored as whole cells, so these must equal the sizes that the heightfield was
    // made with.
    mesh.cs = mesh.ch = cellSize;
    mesh.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    require(dtCreateNavMeshData(&mesh, &data, &size), "mesh");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    dtFree(data);
    // The checksum covers the mesh alone, just as the reader computes it after cutting off the
    // header.
    const PathGraphHeader header{.checksum = PathGraphHeader::checksumOf(bytes)};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + bytes;
}

}  // namespace

std::vector<Shape> readSolids(const Node& scene) {
    std::vector<Shape> solids;
    readObject(scene, {}, solids);
    return solids;
}

std::string bakePathGraph(const WalkableField& field, const std::vector<Shape>& solids) {
    // Rounds up to whole cells: a half size of 10.1 gives 20.2 / 0.25 = 80.8, so 81 cells, and the
    // surplus lies on the far side.
    const Vec2 size = ceil(field.halfSize * 2.0f / cellSize);
    require(size.x > 0 && size.y > 0, "the field has no size");
    Cells cells{int(size.x), int(size.y), -field.halfSize, std::vector<bool>(std::size_t(size.x * size.y), true)};
    for (const Shape& solid : solids) block(cells, solid, field.clearance);

    const auto areas = own(rcAllocPolyMesh(), rcFreePolyMesh);
    outlineAreas(cells, *areas);
    return serialize(*areas);
}

}  // namespace vexa
