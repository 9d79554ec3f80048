/*
 * Prepares one view at a time: culling fills visible_, choosing meshes sorts it so that equal
 * meshes lie together, and adding instances turns it into batches over one shared uniform buffer.
 * The draws then only walk those batches, while the soft shadows go through visible_ itself. All
 * of them show the last view prepared, and the renderers it found must still exist. Far meshes are
 * reduced once and kept, under the address of the mesh they came from.
 */
#include "engine/render/passes/ModelPass.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/passes/MeshReduction.h"
#include "engine/scene/GameObject.h"

namespace vexa {
namespace {

using Faces = MeshBuffers::Faces;

constexpr std::size_t blockVectors = 1024;  // The 16 KB that every OpenGL ES 3 allows a uniform block.
// These fix the layout of an instance and must agree with the 2 and the 3 in boneRows.
constexpr int headerVectors = 2, vectorsPerBone = 3;
constexpr float reach = 1.5f;  // Limbs and shadows go beyond a model's bounds at rest.
constexpr float closeUpPixels = 110;
constexpr float shadowLift = 0.03f;
constexpr float noShadow = -1e6f;  // A floor out of every camera's sight.

// An instance is (team colour, floor height), its tint, and three matrix rows for each bone.
const std::string skinning = R"(
layout(location = 0) in vec4 position;
layout(location = 3) in vec3 flags;
layout(std140) uniform Instances { vec4 data[1024]; };
uniform int stride;
mat3x4 boneRows(int instance) {
    int bone = instance + 2 + 3 * int(flags.x * 255.0 + 0.5);
    return mat3x4(data[bone], data[bone + 1], data[bone + 2]);
}
)";

// Only three floats are supplied for position, so its w is 1 and each row adds its translation;
// the normal takes 0 to leave that out. The result is multiplied by own.a, which makes the colour
// premultiplied.
constexpr const char* litVertex = R"(
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
void main() {
    int instance = gl_InstanceID * stride;
    mat3x4 rows = boneRows(instance);
    vec3 point = position * rows;
    vec4 own = paint * data[instance + 1];
    own.rgb *= mix(vec3(1.0), data[instance].rgb, flags.y);
    color = vec4(shade(point, normalize(vec4(normal, 0.0) * rows), own.rgb, flags.z), 1.0) * own.a;
    gl_Position = project(point);
}
)";

// Without blending between corners, a triangle takes the colour of its last vertex, which is where
// withSharedCorners puts the look of the face.
constexpr const char* facetFragment = R"(
flat in vec4 color;
out vec4 pixel;
void main() { pixel = color; }
)";

// A point slides away from the sun by its height over the slope of the rays: 2 above the floor,
// with towardsSun at (0.6, 0.8, 0), it moves by -1.5 along x. Points down to 0.15 below the floor
// still count as level with it.
constexpr const char* flattenedVertex = R"(
void main() {
    int instance = gl_InstanceID * stride;
    vec3 point = position * boneRows(instance);
    float level = data[instance].w;
    point.xz -= towardsSun.xz * (max(point.y - level, 0.0) / towardsSun.y);
    // The shadow of what has sunk goes under the ground with it.
    float sunk = min(point.y - level + 0.15, 0.0);
    gl_Position = project(vec3(point.x, level + sunk, point.z));
}
)";

constexpr const char* shadowFragment = R"(
uniform vec4 shadow;
out vec4 pixel;
void main() { pixel = shadow; }
)";

// Converts bytes to vectors of 16 bytes, so 256 becomes 16. The lower limit of 1 keeps the
// rounding in batchFor from dividing by zero.
std::size_t uniformAlignment() {
    GLint bytes = 0;
    glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &bytes);
    return std::max<std::size_t>(1, std::size_t(bytes) / sizeof(Vec4));
}

// On a stage the floor is wherever the object stands; elsewhere it is at height 0.
float floorBelow(const ModelRenderer& renderer, const View& view) {
    return (view.onStage ? renderer.object().position().y : 0) + shadowLift;
}

}  // namespace

ModelPass::ModelPass(Budget budget)
    : budget_(budget),
      blockAlignment_(uniformAlignment()),
      smooth_(skinning + "out vec4 color;" + litVertex),
      faceted_(skinning + "flat out vec4 color;" + litVertex, facetFragment),
      flattened_(skinning + flattenedVertex, shadowFragment) {}

void ModelPass::prepare(const View& view) {
    cull(view);
    chooseMeshes();
    batches_.clear();
    instanceData_.clear();
    // This relies on the order that chooseMeshes left, since batchFor compares a model with the
    // last batch only.
    for (const Visible& model : visible_) addInstance(model, view);
    instanceData_.resize(instanceData_.size() + blockVectors);  // The last batch binds a whole block too.
    gl::upload(GL_UNIFORM_BUFFER, instanceBuffer_, instanceData_, GL_STREAM_DRAW);
}

void ModelPass::cull(const View& view) {
    visible_.clear();
    int crowd = 0;
    engineSystem<ModelList>().renderers.forEach([&](const ModelRenderer& renderer) {
        if (!renderer.model || !view.sees(renderer.object()) || renderer.tint.a <= 0) return;
        const Bounds& bounds = renderer.model->bounds();
        if (bounds.empty()) return;
        // Counted before the bounds are tested, so models outside the picture weigh on the shadows
        // too. Those with a single bone do not.
        crowd += renderer.castsShadow && renderer.model->rig().bones.size() > 1;
        const Transform placement = renderer.placement();
        const Vec3 center = placement.apply(bounds.center());
        const float radius = glm::length(bounds.size() * placement.scale) / 2;
        // A ragdoll's bones may lie far from its object, so the first of them is tried as well.
        const auto bonesInView = [&] {
            const auto pose = renderer.pose();
            return pose.size() > 1 && view.sees(placement.apply(pose[1].position), radius * reach);
        };
        // The bones are asked for only when the resting bounds are out of view but within this
        // margin.
        constexpr float farthestThrow = 12;
        if (view.sees(center, radius * reach) || (view.sees(center, radius + farthestThrow) && bonesInView()))
            visible_.push_back({&renderer, placement, radius * view.pixelsPerUnit(center)});
    });
    constexpr float fadeShare = 0.25f;
    // Full strength lasts until three quarters of the budget. With castShadows at 40, a crowd of
    // 30 gives 1, 35 gives 0.5 and 40 gives 0.
    castStrength_ = clamp01((1 - float(crowd) / float(budget_.castShadows)) / fadeShare);
}

void ModelPass::chooseMeshes() {
    std::ranges::sort(visible_, std::greater(), &Visible::pixels);
    int nearLeft = budget_.nearModels;
    for (Visible& model : visible_) {
        const ModelRenderer& renderer = *model.renderer;
        // The largest come first, so they take the near places; a model that is too small uses
        // none up, as the count is then not reached.
        model.near = model.pixels >= budget_.nearPixels && nearLeft-- > 0;
        model.mesh = model.near ? &renderer.model->mesh(Detail::Near, renderer.band) : &reduced(renderer).faceted;
        model.faded = model.renderer->tint.a < 1;
    }
    // Faded models go last. The sort is stable, so within one mesh the largest on screen still
    // comes first.
    std::ranges::stable_sort(visible_, {}, [](const Visible& model) { return std::pair(model.faded, model.mesh); });
}

const ModelPass::Reduced& ModelPass::reduced(const ModelRenderer& renderer) {
    const Mesh& far = renderer.model->mesh(Detail::Far, renderer.band);
    // Entries of a map stay where they are as it grows, which the pointers held by visible_,
    // batches_ and meshes_ depend on.
    const auto [entry, isNew] = reduced_.try_emplace(&far);
    if (isNew) entry->second = {withSharedCorners(far), silhouetteOf(far)};
    return entry->second;
}

ModelPass::Batch& ModelPass::batchFor(const Visible& model) {
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        // With 20 bones the stride is 2 + 3 * 20 = 62, so 16 instances fill 992 of the 1024
        // vectors and the next one opens a new batch.
        const bool hasRoom = std::size_t((last.instances + 1) * last.stride) <= blockVectors;
        if (last.mesh == model.mesh && last.faded == model.faded && hasRoom) return last;
    }
    // A uniform range may only start at a multiple of the alignment: at 16 vectors, a size of 310
    // is padded to 320.
    instanceData_.resize((instanceData_.size() + blockAlignment_ - 1) / blockAlignment_ * blockAlignment_);
    // A shadow seen from close by needs every part.
    const Mesh& shadow = model.pixels >= closeUpPixels ? *model.mesh : reduced(*model.renderer).silhouette;
    const int stride = headerVectors + vectorsPerBone * int(model.renderer->model->rig().bones.size());
    return batches_.emplace_back(Batch{model.mesh, &shadow, model.near, model.faded, stride, instanceData_.size()});
}

void ModelPass::addInstance(const Visible& model, const View& view) {
    // The batch comes first, as it may pad the data and note its start there. Exactly one stride
    // of vectors must follow, so the pose needs a transform for every bone of the rig.
    ++batchFor(model).instances;
    const ModelRenderer& renderer = *model.renderer;
    instanceData_.emplace_back(renderer.teamColor.rgb(), renderer.castsShadow ? floorBelow(renderer, view) : noShadow);
    instanceData_.emplace_back(renderer.tint.rgb(), renderer.tint.a);
    for (const Transform& bone : renderer.pose()) {
        const Transform place = model.placement * bone;
        const glm::mat3 turn = glm::mat3_cast(place.rotation);
        // glm stores columns, so a row is gathered across the three of them. Scaling each column
        // applies the scale before the rotation.
        for (int row = 0; row < vectorsPerBone; ++row)
            instanceData_.emplace_back(Vec3(turn[0][row], turn[1][row], turn[2][row]) * place.scale,
                                       place.position[row]);
    }
}

void ModelPass::draw(WorldProgram& program, const Batch& batch, const Mesh& mesh, Faces faces) {
    // The start is in vectors and OpenGL wants bytes: 320 becomes 5120.
    glBindBufferRange(GL_UNIFORM_BUFFER, 0, instanceBuffer_.id(), GLintptr(batch.start * sizeof(Vec4)),
                      blockVectors * sizeof(Vec4));
    glUniform1i(program.uniform("stride"), batch.stride);
    meshes_.draw(mesh, faces, batch.instances);
}

void ModelPass::drawOpaque(const View& view) {
    drawLit(view, false);
}

void ModelPass::drawTranslucent(const View& view) {
    drawLit(view, true);
}

void ModelPass::drawLit(const View& view, bool translucent) {
    for (const bool near : {true, false}) {
        WorldProgram& program = near ? smooth_ : faceted_;
        program.use(view);
        for (const Batch& batch : batches_) {
            // Faded batches wait for the translucent round and are then drawn whole; the others
            // split their triangles between the two rounds.
            if (batch.near != near || (batch.faded && !translucent)) continue;
            const Faces ownShare = translucent ? Faces::Translucent : Faces::Opaque;
            draw(program, batch, *batch.mesh, batch.faded ? Faces::All : ownShare);
        }
    }
}

void ModelPass::drawCastShadows(const View& view) {
    if (castStrength_ <= 0 || view.onStage) return;
    flattened_.use(view);
    const Color color = view.air.sky().shadowColor;
    // Premultiplied: a shadow alpha of 0.4 at half strength covers 0.2 of the ground.
    const Vec4 shadow = Vec4(color.rgb(), 1) * color.a * castStrength_;
    glUniform4fv(flattened_.uniform("shadow"), 1, &shadow.x);
    // The stencil lets each pixel darken once, however many triangles fall on it.
    glEnable(GL_STENCIL_TEST);
    // A pixel passes while its lowest stencil bit is 0 and then sets it to 1, so that bit must be
    // clear when this begins.
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    for (const Batch& batch : batches_) {
        if (!batch.faded) draw(flattened_, batch, *batch.shadowMesh, Faces::Opaque);
    }
    glDisable(GL_STENCIL_TEST);
}

void ModelPass::addSoftShadows(const View& view, QuadBatch& quads) const {
    constexpr float spread = 1.45f;  // The picture fades out well inside its edge.
    constexpr float alone = 1.35f, besideCast = 0.6f, sunkenDepth = 1;
    const float cast = view.onStage ? 0 : castStrength_;
    const Color color = view.air.sky().shadowColor;
    // As the cast shadows fade, the soft ones grow darker and slide away from the sun by up to
    // half their radius to take over.
    const Vec3 drift = view.air.sky().towardsSun() * Vec3(-0.5f, 0, -0.5f) * (1 - cast);
    const QuadBatch::Picture picture = quads.picture("fx/Shadow");
    for (const Visible& model : visible_) {
        const float radius = model.renderer->shadowRadius * model.placement.scale.x * spread;
        if (radius <= 0) continue;
        Vec3 center = model.placement.position + drift * radius;
        const float floor = floorBelow(*model.renderer, view);
        // The exchange puts the shadow on the floor and hands back the model's own height. At the
        // floor or above the shadow is full, 0.25 below it 0.75, and from 1 below it is gone.
        const float presence = clamp01(1 + (std::exchange(center.y, floor) - floor) / sunkenDepth);
        const float alpha = color.a * mix(alone, besideCast, cast) * presence * model.renderer->tint.a;
        quads.add(picture, center, axis::right * radius, axis::forward * radius, color.withAlpha(alpha), 0);
    }
}

}  // namespace vexa
