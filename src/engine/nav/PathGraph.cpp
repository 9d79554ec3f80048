/*
 * Answers questions about walkable ground through Detour. The constructor checks the baked bytes
 * and hands them to a mesh and its query object, which the searches share. A spot pairs a point
 * with the area under it: `nearest` finds one from a bare point, while `route` and `slide` start
 * from one and trust its area to match. Points go to Detour at height 0 and come back as (x, z).
 */
#include "engine/nav/PathGraph.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/Error.h"
#include "engine/nav/PathGraphFormat.h"

namespace vexa {
namespace {

constexpr int mostAreas = 256;
constexpr int mostCorners = 32;
constexpr int searchNodes = 2048;
constexpr float samePoint = 0.01f;
/// A corner this near counts as passed.
constexpr float cornerReach = 0.1f;

Vec3 onFloor(Vec2 point) {
    return {point.x, 0, point.y};
}

}  // namespace

// With flags 0 in `init`, Detour reads `data` in place and does not own it, and `query` points at
// `areas`. So none of them may be moved or outlive the others.
struct PathGraph::Mesh {
    std::vector<unsigned char> data;
    dtNavMesh areas;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

PathGraph::PathGraph(std::string_view bytes) : mesh_(std::make_unique<Mesh>()) {
    PathGraphHeader header;
    if (bytes.size() < sizeof header + sizeof(dtMeshHeader)) throw Error("the path graph is cut short");
    std::memcpy(&header, bytes.data(), sizeof header);
    bytes.remove_prefix(sizeof header);
    mesh_->data.assign(bytes.begin(), bytes.end());
    // The order matters: Detour follows counts in the data, so it must not see the bytes before
    // the checksum matches.
    if (header.magic != PathGraphHeader::expectedMagic || header.checksum != PathGraphHeader::checksumOf(bytes) ||
        dtStatusFailed(mesh_->areas.init(mesh_->data.data(), int(bytes.size()), 0)) ||
        dtStatusFailed(mesh_->query.init(&mesh_->areas, searchNodes))) {
        throw Error("the path graph is damaged");
    }
}

PathGraph::~PathGraph() = default;

PathGraph::Spot PathGraph::nearest(Vec2 point) const {
    const dtMeshHeader& whole = *std::as_const(mesh_->areas).getTile(0)->header;
    const Vec2 min(whole.bmin[0], whole.bmin[2]), max(whole.bmax[0], whole.bmax[2]);
    point = clamp(point, min, max);
    const Vec3 center = onFloor(point);
    // The search box grows until it holds the nearest area for certain.
    for (const float reach : {1.0f, 8.0f, distance(min, max)}) {
        const Vec3 extent(reach);
        dtPolyRef area = 0;
        Vec3 found(0);
        mesh_->query.findNearestPoly(&center.x, &extent.x, &mesh_->filter, &area, &found.x);
        // The box reaches farther at its corners than along its axes. With reach 1, a find at
        // (0.9, 0.9) is 1.27 away, and ground at (1.1, 0) would be nearer but outside the box.
        if (area && distance(onGround(found), point) <= reach) return {onGround(found), area};
    }
    return {point, 0};
}

PathGraph::Route PathGraph::route(Spot from, Vec2 goal) const {
    const Spot end = nearest(goal);
    const Vec3 start = onFloor(from.point), finish = onFloor(end.point);
    const auto startArea = dtPolyRef(from.area);
    dtNavMeshQuery& query = mesh_->query;

    dtRaycastHit wall{};
    query.raycast(startArea, &start.x, &finish.x, &mesh_->filter, 0, &wall);
    // Detour leaves `t` beyond 1 when the ray meets no wall. The end counts as in sight if
    // `nearest` did not have to shift the goal.
    if (wall.t >= 1) return {end.point, 0, distance(end.point, goal) < samePoint};

    dtPolyRef areas[mostAreas];
    Vec3 corners[mostCorners];
    int areaCount = 0, cornerCount = 0;
    query.findPath(startArea, dtPolyRef(end.area), &start.x, &finish.x, &mesh_->filter, areas, &areaCount, mostAreas);
    if (areaCount > 0) {
        query.findStraightPath(&start.x, &finish.x, areas, areaCount, &corners[0].x, nullptr, nullptr, &cornerCount,
                               mostCorners);
    }
    if (cornerCount == 0) return {from.point};

    int next = 0;
    while (next + 1 < cornerCount && distance(onGround(corners[next]), from.point) < cornerReach) ++next;
    // From (0, 0) with corners (0, 0), (3, 0) and (3, 4), the first is passed at once, so the
    // walker heads for (3, 0) with 4 beyond. The last corner is never skipped.
    Route route{onGround(corners[next])};
    for (int i = next + 1; i < cornerCount; ++i) route.beyond += distance(corners[i - 1], corners[i]);
    return route;
}

PathGraph::Spot PathGraph::slide(Spot from, Vec2 to) const {
    const Vec3 start = onFloor(from.point), wanted = onFloor(to);
    Vec3 reached = start;
    dtPolyRef crossed[16];
    int count = 0;
    mesh_->query.moveAlongSurface(dtPolyRef(from.area), &start.x, &wanted.x, &mesh_->filter, &reached.x, crossed,
                                  &count, int(std::size(crossed)));
    // If the move fails, `reached` is still the start and no area was crossed, so the walker stays
    // where it was.
    return {onGround(reached), count > 0 ? crossed[count - 1] : from.area};
}

}  // namespace vexa
