/*
 * Draws each landscape that the view sees from its baked form, whose meshes and paint go to the
 * GPU on first use and are kept in uploaded_ under the shared pointer to that form. One list of
 * visible chunks, sorted by distance, serves two rounds: first the scenery, then the ground with
 * its own program and texture.
 */
#include "engine/render/passes/LandscapePass.h"

#include <algorithm>

#include "engine/landscape/Landscape.h"
#include "engine/render/Renderer.h"

namespace vexa {
namespace {

const std::string attributes = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
layout(location = 3) in vec3 flags;
out vec4 color;
)";

constexpr const char* sceneryVertex = R"(
void main() {
    color = vec4(shade(position, normal, paint.rgb, flags.z), 1.0);
    gl_Position = project(position);
}
)";

// The same mapping as GroundMap::toMap. A facet's colour is a brightness, with 0.5 for "as painted".
constexpr const char* groundVertex = R"(
uniform vec3 map[2];
out vec2 uv;
void main() {
    vec2 core = vec2(map[0].x, map[1].x), rim = vec2(map[0].y, map[1].y), span = vec2(map[0].z, map[1].z);
    vec2 beyond = max(abs(position.xz) - core, 0.0);
    uv = 0.5 + sign(position.xz) * (min(abs(position.xz), core) + rim * beyond / (rim + beyond)) / span;
    float fog = fogShare(position);
    color = vec4(light(normal) * paint.rgb * 2.0 * (1.0 - fog), fog);
    gl_Position = project(position);
}
)";

// The alpha of the paint says how far it ignores the light: at 0 the facet's shading counts in
// full, at 1 only the fog dims it. Both sides of the mix already hold the factor 1 - color.a, so
// adding haze * color.a completes the fog.
constexpr const char* groundFragment = R"(
uniform sampler2D painted;
uniform vec3 haze;
in vec4 color;
in vec2 uv;
out vec4 pixel;
void main() {
    vec4 ground = texture(painted, uv);
    pixel = vec4(ground.rgb * mix(color.rgb, vec3(1.0 - color.a), ground.a) + haze * color.a, 1.0);
}
)";

}  // namespace

LandscapePass::LandscapePass(float nearPixels)
    : nearPixels_(nearPixels),
      scenery_(attributes + sceneryVertex),
      ground_(attributes + groundVertex, groundFragment) {}

void LandscapePass::draw(const View& view) {
    // The key is itself an owner, so a count of 1 means that nobody else holds the baked landscape
    // and its GPU copy can go.
    std::erase_if(uploaded_, [](const auto& entry) { return entry.first.use_count() == 1; });
    renderer().landscapes.forEach([&](Landscape& landscape) {
        if (!view.sees(landscape.object())) return;
        const auto& baked = landscape.baked();
        draw(*baked, uploaded_[baked], view);
    });
}

void LandscapePass::draw(const BakedLandscape& land, Uploaded& uploaded, const View& view) {
    // Front to back, so that hidden pixels fail the depth test before they are shaded.
    std::vector<const BakedLandscape::Chunk*> chunks;
    for (const auto& chunk : land.chunks) {
        if (view.sees(chunk.bounds.center(), glm::length(chunk.bounds.size()) / 2)) chunks.push_back(&chunk);
    }
    std::ranges::sort(chunks, {}, [&](const auto* chunk) { return glm::distance(chunk->bounds.center(), view.eye); });

    scenery_.use(view);
    for (const auto* chunk : chunks) {
        // The nearest point of the box decides, not its centre, so a large chunk that reaches up
        // to the camera gets near detail. With the eye inside the box this is the eye itself.
        const Vec3 nearest = glm::clamp(view.eye, chunk->bounds.min, chunk->bounds.max);
        const bool near = view.pixelsPerUnit(nearest) >= nearPixels_;
        uploaded.meshes.draw(near ? chunk->near : chunk->far, MeshBuffers::Faces::All);
    }

    if (!uploaded.paint.made())
        gl::uploadTexture(uploaded.paint, land.paint.width, land.paint.height, land.paint.rgba.data());
    glBindTexture(GL_TEXTURE_2D, uploaded.paint.id());
    ground_.use(view);
    const GroundMap& map = land.map;
    // One vector for each axis, as core, rim and span. With a core of 100 and a rim of 20, a point
    // 20 beyond the core is drawn in to 20 * 20 / 40 = 10 beyond it, and no distance gets past 20.
    const std::array mapping{Vec3(map.core.x, map.rim, map.span().x), Vec3(map.core.y, map.rim, map.span().y)};
    glUniform3fv(ground_.uniform("map"), mapping.size(), &mapping[0].x);
    const Color haze = view.air.fogColor;
    glUniform3f(ground_.uniform("haze"), haze.r, haze.g, haze.b);
    for (const auto* chunk : chunks) uploaded.meshes.draw(chunk->ground, MeshBuffers::Faces::All);
}

}  // namespace vexa
