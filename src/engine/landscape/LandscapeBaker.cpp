/*
 * Builds the landscape's mesh chunks and ground texture from a design and a list of props. Facets
 * go in first, scatter rules then add to the given props, and each prop is merged into its chunk
 * while its triangles cast shadows. Painting comes after that, since the texture takes in the
 * shadows. Random draws come from fixed seeds, so a repeated bake draws the same numbers.
 */
#include "engine/landscape/LandscapeBaker.h"

#include <algorithm>
#include <map>

#include "engine/core/Random.h"
#include "engine/landscape/GroundPainter.h"
#include "engine/landscape/Terrain.h"

namespace vexa {
namespace {

using Chunk = BakedLandscape::Chunk;

constexpr float rimShare = 0.6f;  // Of the core's half width.
constexpr float facetsPerChunk = 6;
constexpr int triesPerProp = 60;

std::array<std::uint8_t, 4> opaqueBytes(Vec3 color) {
    return {toByte(color.r), toByte(color.g), toByte(color.b), 255};
}

void addTriangle(Mesh& mesh, const Terrain::Facet& corners, Vec3 normal, Vec3 color) {
    for (const Vec3 corner : corners) {
        mesh.indices.push_back(std::uint32_t(mesh.vertices.size()));
        mesh.vertices.push_back({corner, normal, opaqueBytes(color)});
    }
}

class LandscapeBaker {
public:
    // With a core of 50 by 40 the rim is 30 and the sheet spans 160 by 140. `map_` must be set
    // before the two members built from it.
    explicit LandscapeBaker(const LandscapeDesign& design)
        : design_(design),
          map_{design.core, design.core.x * rimShare},
          terrain_(design, map_),
          painter_(design, map_) {}

    BakedLandscape bake(std::vector<PlacedProp> props) {
        for (const Terrain::Facet& facet : terrain_.facets()) addFacet(facet);
        int layer = 0;
        // Each rule gets its own generator, seeded 1007 for a first rule with seed 7, so one
        // rule's draws don't shift another's.
        for (const Scatter& rule : design_.scatter)
            scatter(rule, Random(std::uint64_t(++layer * 1000 + rule.seed)), props);
        for (PlacedProp& prop : props) addProp(prop);

        BakedLandscape baked{map_, painter_.paint(), {}};
        for (auto& [cell, chunk] : chunks_) {
            for (const Mesh* mesh : {&chunk.ground, &chunk.near, &chunk.far}) {
                for (const Vertex& vertex : mesh->vertices) chunk.bounds.include(vertex.position);
            }
            if (!chunk.bounds.empty()) baked.chunks.push_back(std::move(chunk));
        }
        return baked;
    }

private:
    Chunk& chunkAt(Vec3 point) {
        // Cells are even on the sheet, not on the ground. With a facet of 2 a cell is 12 wide, so
        // (30, -5) on the sheet falls in cell (2, -1).
        const Vec2 cell = glm::floor(map_.toMap(onGround(point)) / (design_.facet * facetsPerChunk));
        return chunks_[{int(cell.x), int(cell.y)}];
    }

    void addFacet(const Terrain::Facet& facet) {
        const Vec3 center = (facet[0] + facet[1] + facet[2]) / 3.0f;
        const Vec3 normal = normalized(glm::cross(facet[1] - facet[0], facet[2] - facet[0]));
        if (normal.y <= 0) return;
        const float shade = 1 + design_.facetShade * random_.range(-1.0f, 1.0f);
        Chunk& chunk = chunkAt(center);
        // The first rule that fits wins, so their order in the design matters.
        const auto rule = std::ranges::find_if(design_.facets, [&](const FacetRule& candidate) {
            return center.y >= candidate.above && angleBetween(normal, axis::up) >= candidate.slope;
        });
        // Without a rule the texture gives the colour, and halving turns a shade of 1 into the
        // neutral 0.5.
        if (rule == design_.facets.end()) return addTriangle(chunk.ground, facet, normal, Vec3(shade / 2));
        for (Mesh* mesh : {&chunk.near, &chunk.far}) addTriangle(*mesh, facet, normal, rule->color.rgb() * shade);
    }

    void scatter(const Scatter& rule, Random random, std::vector<PlacedProp>& props) const {
        if (rule.models.empty()) return;
        const auto pick = [&](Spread spread) { return mix(spread.min, spread.max, random.value()); };
        const auto oneOf = [&](const auto& list) { return list[std::size_t(random.range(0, int(list.size())))]; };
        const Vec2 half = rule.halfSize().value_or(Vec2(rule.within));
        // Ten props get at most 600 tries, so a rule short of room ends with fewer instead of
        // looping forever.
        for (int placed = 0, tries = rule.count * triesPerProp; placed < rule.count && tries > 0; --tries) {
            const Vec2 point = rule.at + half * Vec2{pick({-1, 1}), pick({-1, 1})};
            if (!rule.onField && design_.beyondField(point) <= rule.spacing) continue;
            const float height = design_.heightAt(point);
            if (height < design_.waterLevel && !rule.heights) continue;
            // `value` stays below 1, so a weight of 1 passes each time and a weight of 0 not once.
            // The scan over the props comes last because it grows with their number.
            if (random.value() >= rule.weight(point, height) || !hasRoom(point, rule.spacing, props)) continue;
            // The height here is just the lift; `addProp` adds the ground.
            const Transform place{
                {point.x, pick(rule.lift), point.y}, fromEuler(0, pick(rule.yaw), 0), Vec3(pick(rule.scale))};
            props.push_back({oneOf(rule.models).get(), place, rule.tints.empty() ? Color{} : oneOf(rule.tints),
                             rule.spacing, rule.shadow});
            ++placed;
        }
    }

    static bool hasRoom(Vec2 point, float spacing, const std::vector<PlacedProp>& props) {
        return spacing <= 0 || std::ranges::none_of(props, [&](const PlacedProp& other) {
                   const Vec2 offset = onGround(other.place.position) - point;
                   // Half of both widths: spacings of 2 and 4 keep the centres 3 apart. A spacing
                   // of 0 on either side claims no room.
                   const float gap = (spacing + other.spacing) / 2;
                   return other.spacing > 0 && glm::dot(offset, offset) < gap * gap;
               });
    }

    void addProp(PlacedProp prop) {
        const float ground = terrain_.surfaceAt(onGround(prop.place.position));
        prop.place.position.y += ground;
        Chunk& chunk = chunkAt(prop.place.position);
        // The chunk may already hold facets and other props, so shadows start at this prop's first
        // index. The near detail alone casts them.
        const std::size_t firstIndex = chunk.near.indices.size();
        merge(prop, Detail::Near, chunk.near);
        merge(prop, Detail::Far, chunk.far);
        for (std::size_t i = firstIndex; prop.shadow && i < chunk.near.indices.size(); i += 3) {
            const auto corner = [&](std::size_t n) { return chunk.near.vertices[chunk.near.indices[i + n]].position; };
            painter_.castShadow({corner(0), corner(1), corner(2)}, ground);
        }
    }

    static void merge(const PlacedProp& prop, Detail detail, Mesh& into) {
        const Mesh& mesh = prop.model->mesh(detail);
        // The mesh's indices count from its own first vertex, so they are moved past the vertices
        // already there.
        const auto base = std::uint32_t(into.vertices.size());
        for (Vertex vertex : mesh.vertices) {
            const Vec3 tint = vertex.team ? prop.tint.rgb() : Vec3(1);
            vertex.color = opaqueBytes(Vec3(vertex.color[0], vertex.color[1], vertex.color[2]) / 255.0f * tint);
            // Vertices are given relative to their bone, so its pivot is added before the prop's
            // own place applies.
            vertex.position = prop.place.apply(prop.model->rig().bones[vertex.bone].pivot + vertex.position);
            // Dividing by the scale keeps normals square to an unevenly stretched surface;
            // multiplying would tilt them.
            vertex.normal = normalized(prop.place.rotation * (vertex.normal / prop.place.scale));
            into.vertices.push_back(vertex);
        }
        for (const std::uint32_t index : mesh.indices) into.indices.push_back(base + index);
    }

    const LandscapeDesign& design_;
    GroundMap map_;
    Terrain terrain_;
    GroundPainter painter_;
    Random random_;
    std::map<std::pair<int, int>, Chunk> chunks_;
};

}  // namespace

BakedLandscape bakeLandscape(const LandscapeDesign& design, std::vector<PlacedProp> props) {
    return LandscapeBaker(design).bake(std::move(props));
}

}  // namespace vexa
