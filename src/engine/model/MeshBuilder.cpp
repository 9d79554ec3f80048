/*
 * Walks a model's tree of blocks and collects the triangles of every part that belongs to the
 * wanted detail and band. Each part reads its fields, shapes one solid, then places it once per
 * copy and goes on to its child blocks with that copy's context. The context is passed by value,
 * so what a part changes reaches its children but not its siblings. Faces end up in the space of
 * their bone, wound so that their normals point outwards even when mirrored.
 */
#include "engine/model/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "engine/core/Resources.h"
#include "engine/model/Shapes.h"

namespace vexa {

namespace {

/// A colour for each level band. Content writes #rrggbb, `team` or a name from the palette, and perhaps a brightness.
struct Paint {
    std::array<Color, Model::bandCount> colors;
    bool team = false;

    static std::vector<Color> shadesOf(const Node& word) {
        if (word.text == "team") return {Color{}};
        if (word.text.starts_with('#')) return {word.as<Color>()};
        const Node* entry = resources::document("settings/palette").find(word.text);
        if (!entry) word.fail("the palette has no '" + word.text + "'");
        return entry->as<std::vector<Color>>();
    }

    static Paint fromNode(const Node& node) {
        const bool listed = node.kind == Node::Kind::List && node.children.size() == 2;
        const Node& word = listed ? node.children[0] : node;
        const float light = listed ? node.children[1].as<float>() : 1;
        const std::vector<Color> shades = shadesOf(word);
        Paint paint{{}, word.text == "team"};
        for (std::size_t band = 0; band < paint.colors.size(); ++band) {
            // A palette entry with fewer shades than bands repeats its last: with two shades, band
            // 3 takes the second.
            paint.colors[band] = shades.at(std::min(band, shades.size() - 1)) * Color{light, light, light};
        }
        return paint;
    }
};

// If several shapes are set, the first that `basicShape` tests wins. A part with none adds no
// faces and only groups its children.
struct Part {
    // The shape, if any. Where the value is a vector it is the shape's size.
    std::optional<Vec3> box, wedge, cylinder, cone, sphere, dome;
    std::optional<Vec2> plate, disc;
    std::vector<Vec2> lathe, outline;
    std::vector<Vec4> tube;
    int sides = 0;
    float bevel = 0, depth = 0, arc = 360, rough = 0;
    Vec2 taper{1}, lean{0};
    VEXA_FIELDS(Part, box, wedge, cylinder, cone, sphere, dome, plate, disc, lathe, outline, tube, sides, bevel, depth,
                arc, rough, taper, lean);
};

/// What a part also hands on to the parts inside it.
struct Group {
    std::string bone;
    Vec3 at{0}, scale{1}, step{0}, spin{0};
    Quat turn = noRotation;
    // Left empty, the optional paint settings keep the value from the part around it.
    std::optional<Paint> color;
    std::optional<float> glow, vary;
    std::optional<bool> smooth;
    std::optional<Detail> detail;
    std::vector<int> bands;
    bool mirror = false;
    int repeat = 1;
    VEXA_FIELDS(Group, bone, at, scale, step, spin, turn, color, glow, vary, smooth, detail, bands, mirror, repeat);
};

// What a part inherits: `place` leads from the part's space to that of its bone, and `mirrored`
// picks the bone of the other side.
struct Context {
    glm::mat4 place{1};
    int bone = 0;
    bool mirrored = false;
    Paint paint;
    float glow = 0, vary = 0;
    bool smooth = false;
};

/// -1..1, the same for the same point.
float noise(Vec3 point, std::uint32_t salt) {
    std::uint32_t hash = salt * 0x9e3779b9u;
    for (int i = 0; i < 3; ++i) {
        // Rounding to 1/512 gives corners that differ only by float error the same hash, as long
        // as they round alike.
        hash = (hash ^ std::uint32_t(std::lround(point[i] * 512))) * 0x85ebca6bu;
        hash ^= hash >> 15;
    }
    return float(hash & 0xffff) / 0x7fff - 1;
}

class MeshBuilder {
public:
    MeshBuilder(const Rig& rig, Detail detail, int band) : rig_(rig), detail_(detail), band_(band) {}

    void addPart(const Node& node, Context context) {
        Part part;
        Group group;
        for (const Node& entry : node.children) {
            // Entries that are not assigned are child blocks, which `addCopies` handles once for
            // each copy.
            if (!entry.assigned || entry.key == "rig") continue;
            if (!readField(entry, part) && !readField(entry, group)) entry.fail("unknown field");
        }
        // Returning here drops the children too, whatever detail or bands they ask for.
        if (group.detail && group.detail != detail_) return;
        if (!group.bands.empty() && std::ranges::count(group.bands, band_) == 0) return;
        context.paint = group.color.value_or(context.paint);
        context.glow = group.glow.value_or(context.glow);
        context.vary = group.vary.value_or(context.vary);
        context.smooth = group.smooth.value_or(context.smooth);

        const shapes::Solid solid = shape(node, part);
        addCopies(node, group, solid, context);
        if (!group.mirror) return;
        // Toggled rather than set, since a mirror inside a mirrored part leads back to the first
        // side. The scale flips x in the space around the part, so `at` changes sides as well.
        context.mirrored = !context.mirrored;
        context.place = glm::scale(context.place, Vec3(-1, 1, 1));
        addCopies(node, group, solid, context);
    }

    Mesh mesh;

private:
    void addCopies(const Node& node, const Group& group, const shapes::Solid& solid, Context context) {
        if (!group.bone.empty()) {
            context.bone = rig_.find(context.mirrored ? mirroredBoneName(group.bone) : group.bone);
            if (context.bone < 0) node.fail("the rig has no bone '" + group.bone + "'");
            // Naming a bone starts afresh in that bone's space: the placement of the parts around
            // it is dropped and only the mirroring stays.
            context.place = glm::scale(glm::mat4(1), Vec3(context.mirrored ? -1 : 1, 1, 1));
        }
        const glm::mat4 own =
            glm::scale(glm::translate(glm::mat4(1), group.at) * glm::mat4_cast(group.turn), group.scale);
        for (int i = 0; i < group.repeat; ++i) {
            Context copy = context;
            // The spin comes after `at`, so it also swings the copy around the origin. With `at`
            // one unit out and a spin of a quarter turn, four repeats make a ring.
            copy.place = glm::translate(context.place, group.step * float(i)) *
                         glm::mat4_cast(fromEuler(group.spin * float(i))) * own;
            addSolid(solid, copy);
            for (const Node& child : node.children) {
                if (!child.assigned && child.kind == Node::Kind::Block) addPart(child, copy);
            }
        }
    }

    int sidesOf(const Part& part, int usual) const {
        const int sides = part.sides > 0 ? part.sides : usual;
        // Away from near detail 16 sides become 10 and 8 become 5, while 5 would become 3 and is
        // held at 4.
        return detail_ == Detail::Near || sides <= 4 ? sides : std::max(4, sides * 5 / 8);
    }

    /// The solid before it is sized, and the size.
    std::pair<shapes::Solid, Vec3> basicShape(const Part& part) const {
        constexpr float leastFarBevel = 0.25f;
        const bool bevelled = part.bevel > (detail_ == Detail::Near ? 0 : leastFarBevel);
        const int sides = sidesOf(part, 8);
        // The bevel is divided by the size because the solid is scaled afterwards: 0.1 on a box 2
        // wide is 0.05 here.
        if (part.box) return {shapes::box(bevelled ? part.bevel / *part.box : Vec3(0)), *part.box};
        if (part.wedge) return {shapes::wedge(), *part.wedge};
        if (part.cylinder) {
            return {shapes::lathe({{0, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0.5f}}, sides, part.arc),
                    *part.cylinder};
        }
        if (part.cone) return {shapes::lathe({{0, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}, sides, part.arc), *part.cone};
        if (part.sphere) return {shapes::sphere(sides, 1, part.arc), *part.sphere};
        if (part.dome) return {shapes::sphere(sides, 0.5f, part.arc), *part.dome * Vec3(1, 2, 1)};
        if (part.plate) return {shapes::decal(4), Vec3(*part.plate, 1)};
        if (part.disc) return {shapes::decal(sides), Vec3(*part.disc, 1)};
        // Lathe, tube and outline points already carry their measures, so they are not scaled
        // across.
        if (!part.lathe.empty()) return {shapes::lathe(part.lathe, sides, part.arc), Vec3(1)};
        if (!part.tube.empty()) return {shapes::tube(part.tube, sidesOf(part, 5)), Vec3(1)};
        if (!part.outline.empty()) return {shapes::extrusion(part.outline, part.depth > 0), Vec3(1, 1, part.depth)};
        return {};
    }

    shapes::Solid shape(const Node& node, const Part& part) const {
        if (part.sides != 0 && (part.sides < 3 || part.sides > 256)) node.fail("sides must lie between 3 and 256");
        auto [solid, size] = basicShape(part);
        Bounds bounds;
        for (auto& face : solid) {
            // All points are sized before any is bent, because taper and lean need the full
            // height.
            for (Vec3& point : face) bounds.include(point *= size);
        }
        for (auto& face : solid) {
            for (Vec3& point : face) {
                const float height = bounds.size().y > 0 ? (point.y - bounds.min.y) / bounds.size().y : 0;
                // For a part from y -2 to 2 with taper 0.5 and lean 1 in x, a top corner at x 1
                // moves to 1.5 and one at -1 to 0.5. The bottom stays.
                const Vec2 across = onGround(point) * glm::mix(Vec2(1), part.taper, height) + part.lean * height;
                point = Vec3(across.x, point.y, across.y) +
                        Vec3(noise(point, 1), noise(point, 2), noise(point, 3)) * part.rough;
            }
        }
        return solid;
    }

    void addSolid(const shapes::Solid& solid, const Context& context) {
        const std::size_t firstVertex = mesh.vertices.size();
        const bool insideOut = glm::determinant(glm::mat3(context.place)) < 0;
        // Takes each face by value, since the same solid serves the other copies.
        for (shapes::Polygon face : solid) {
            for (Vec3& point : face) point = Vec3(context.place * Vec4(point, 1));
            // Mirroring turns the winding around, and so does a negative scale; two of them cancel
            // out.
            if (insideOut) std::ranges::reverse(face);
            const Vec3 normal = shapes::areaNormal(face);
            // Faces without area, such as those that a taper to 0 collapses, have no direction and
            // are left out.
            if (glm::dot(normal, normal) > 0) addFace(face, glm::normalize(normal), context, firstVertex);
        }
        for (std::size_t i = firstVertex; i < mesh.vertices.size(); ++i) {
            // Shared vertices hold a sum of face normals, so they get their unit length only after
            // the last face.
            mesh.vertices[i].normal = normalized(mesh.vertices[i].normal);
        }
    }

    void addFace(const shapes::Polygon& face, Vec3 normal, const Context& context, std::size_t firstVertex) {
        const Color color = context.paint.colors[band_];
        // One shade for the whole face: with `vary` 0.1 it lies between about 0.9 and 1.1.
        const float shade = 1 + context.vary * noise(face[0] + face[2], 4);
        Vertex vertex;
        vertex.normal = normal;
        vertex.color = {toByte(color.r * shade), toByte(color.g * shade), toByte(color.b * shade), toByte(color.a)};
        vertex.bone = std::uint8_t(context.bone);
        vertex.team = context.paint.team ? 255 : 0;
        vertex.emissive = toByte(context.glow);

        std::vector<std::uint32_t> corners;
        for (const Vec3 point : face) {
            vertex.position = point;
            // Starting at the end of the list leaves nothing to share, which gives flat shading.
            // Smooth parts share within this one solid only.
            corners.push_back(addVertex(vertex, context.smooth ? firstVertex : mesh.vertices.size()));
        }
        // A fan from the first corner: four corners give 0 1 2 and 0 2 3. This fills a convex face
        // correctly.
        for (std::size_t i = 2; i < corners.size(); ++i) {
            mesh.indices.insert(mesh.indices.end(), {corners[0], corners[i - 1], corners[i]});
        }
    }

    /// Shares a vertex from `shareFrom` on, unless a crease lies between the two.
    std::uint32_t addVertex(const Vertex& vertex, std::size_t shareFrom) {
        // The cosine of about 81 degrees: the right angles of a box stay sharp, while the 45
        // degree steps of an eight-sided cylinder blend.
        constexpr float creaseCosine = 0.15f;
        for (std::size_t i = shareFrom; i < mesh.vertices.size(); ++i) {
            Vertex& other = mesh.vertices[i];
            if (other.position != vertex.position) continue;
            if (glm::dot(normalized(other.normal), vertex.normal) < creaseCosine) continue;
            // Only the normal is merged; the vertex keeps the colour of the face that added it
            // first.
            other.normal += vertex.normal;
            return std::uint32_t(i);
        }
        mesh.vertices.push_back(vertex);
        return std::uint32_t(mesh.vertices.size() - 1);
    }

    const Rig& rig_;
    const Detail detail_;
    const int band_;
};

}  // namespace

Mesh buildMesh(const Node& model, const Rig& rig, Detail detail, int band) {
    MeshBuilder builder(rig, detail, band);
    // The root starts with the default context: bone 0, no mirroring and an identity placement.
    builder.addPart(model, {});
    return std::move(builder.mesh);
}

}  // namespace vexa
