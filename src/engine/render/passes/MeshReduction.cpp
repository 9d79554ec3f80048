#include "engine/render/passes/MeshReduction.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <tuple>

namespace vexa {
namespace {

using Triangle = std::array<std::uint32_t, 3>;

/// Of the whole surface. Long parts are kept however thin, or a pole would cast no shadow.
constexpr float leastShadowArea = 0.035f;
constexpr float longPart = 1;

/// The mesh with one vertex for each place on each bone.
Mesh welded(const Mesh& mesh) {
    Mesh result;
    std::map<std::tuple<float, float, float, int>, std::uint32_t> known;
    for (const std::uint32_t index : mesh.indices) {
        const Vertex& vertex = mesh.vertices[index];
        const auto [entry, isNew] = known.try_emplace(
            {vertex.position.x, vertex.position.y, vertex.position.z, vertex.bone}, result.vertices.size());
        if (isNew) result.vertices.push_back(vertex);
        result.indices.push_back(entry->second);
    }
    return result;
}

Triangle triangleAt(const Mesh& mesh, std::size_t first) {
    return {mesh.indices[first], mesh.indices[first + 1], mesh.indices[first + 2]};
}

/// For each vertex of a welded mesh, one vertex that stands for the connected part it belongs to.
std::vector<std::uint32_t> connectedParts(const Mesh& mesh) {
    std::vector<std::uint32_t> part(mesh.vertices.size());
    std::iota(part.begin(), part.end(), 0);
    const auto rootOf = [&](std::uint32_t vertex) {
        while (part[vertex] != vertex) vertex = part[vertex] = part[part[vertex]];
        return vertex;
    };
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const std::uint32_t first = rootOf(mesh.indices[i - i % 3]);
        part[rootOf(mesh.indices[i])] = first;
    }
    for (std::uint32_t vertex = 0; vertex < part.size(); ++vertex) part[vertex] = rootOf(vertex);
    return part;
}

}  // namespace

Mesh withSharedCorners(const Mesh& mesh) {
    Mesh result = welded(mesh);
    std::vector<bool> taken(result.vertices.size());
    // The triangles of one face are a fan around the same first vertex, so one vertex can carry the look of them all.
    std::optional<std::uint32_t> fanCenter;
    std::uint32_t carrier = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Triangle source = triangleAt(mesh, i), shared = triangleAt(result, i);
        const bool sameFace = fanCenter == source[0] && mesh.indices[i - 1] == source[1];
        if (!sameFace) {
            carrier = taken[shared[0]] ? std::uint32_t(result.vertices.size()) : shared[0];
            result.vertices.resize(std::max<std::size_t>(result.vertices.size(), carrier + 1));
            taken[shared[0]] = true;
            Vec3 normal(0);
            for (const std::uint32_t corner : source) normal += mesh.vertices[corner].normal;
            result.vertices[carrier] = mesh.vertices[source[0]];
            result.vertices[carrier].normal = normalized(normal);
        }
        fanCenter = source[0];
        std::ranges::copy(Triangle{shared[1], shared[2], carrier}, &result.indices[i]);
    }
    return result;
}

Mesh silhouetteOf(const Mesh& mesh) {
    Mesh result = welded(mesh);
    const std::vector<std::uint32_t> partOf = connectedParts(result);
    std::vector<float> areas(partOf.size());
    std::vector<Bounds> extents(partOf.size());
    for (std::size_t i = 0; i < result.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return result.vertices[result.indices[i + n]].position; };
        const std::uint32_t part = partOf[result.indices[i]];
        areas[part] += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
        for (const std::size_t n : {0, 1, 2}) extents[part].include(corner(n));
    }
    const float leastArea = std::reduce(areas.begin(), areas.end()) * leastShadowArea;
    std::erase_if(result.indices, [&](std::uint32_t vertex) {
        const Vec3 size = extents[partOf[vertex]].size();
        return areas[partOf[vertex]] < leastArea && std::max({size.x, size.y, size.z}) < longPart;
    });
    return result;
}

}  // namespace vexa
