/*
 * Draws the sky as a dome around the eye, built once from rings of 20 directions and coloured anew
 * at each vertex. The rings crowd together just above the horizon, where the colour changes
 * fastest.
 */
#include "engine/render/passes/SkyPass.h"

namespace vexa {
namespace {

constexpr std::uint32_t sides = 20;
constexpr std::array ringElevations{-90.0f, 0.0f, 2.0f, 5.0f, 9.0f, 14.0f, 21.0f, 30.0f, 42.0f, 60.0f, 90.0f};

// Up to height 0 the colour is pure fog, and from 0.11 (about 6 degrees) pure sky. Setting z to
// just under w puts the dome barely in front of the far plane, behind nearly everything else.
constexpr const char* vertexSource = R"(
layout(location = 0) in vec3 direction;
uniform vec3 gradient[2];
out vec4 color;
void main() {
    float height = max(direction.y, 0.0);
    vec3 sky = mix(gradient[1], gradient[0], exp(-4.0 * height));
    sky += sunColor * 0.7 * pow(max(dot(direction, towardsSun), 0.0), 12.0);
    color = vec4(mix(fogColor, sky, smoothstep(0.0, 0.11, height)), 1.0);
    vec4 clip = project(eye + direction * 100.0);
    gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);
}
)";

}  // namespace

SkyPass::SkyPass() : program_(vertexSource) {
    for (const float elevation : ringElevations) {
        for (std::uint32_t side = 0; side < sides; ++side) {
            const Vec3 direction = fromEuler(-elevation, 360.0f * float(side) / sides, 0) * axis::forward;
            dome_.vertices.push_back({direction, -direction, {255, 255, 255, 255}});
        }
    }
    for (std::uint32_t corner = 0; corner + sides < dome_.vertices.size(); ++corner) {
        // Wraps within the ring: corner 19 is followed by 0, not by 20, which already belongs to
        // the ring above.
        const std::uint32_t next = corner / sides * sides + (corner + 1) % sides;
        dome_.indices.insert(dome_.indices.end(), {corner, corner + sides, next, next, corner + sides, next + sides});
    }
}

void SkyPass::draw(const View& view) {
    program_.use(view);
    const std::array gradient{view.air.sky().horizon.rgb(), view.air.sky().zenith.rgb()};
    glUniform3fv(program_.uniform("gradient"), gradient.size(), &gradient[0].x);
    buffers_.draw(dome_, MeshBuffers::Faces::All);
}

}  // namespace vexa
