/*
 * Puts a common block of uniforms and functions in front of each vertex source, and fills that
 * block from the view. The program is compiled on first use. Callers run use() before they set
 * uniforms of their own, because OpenGL writes those to the program in use.
 */
#include "engine/render/passes/WorldProgram.h"

namespace vexa {
namespace {

// fogShare grows with distance times density: a product of 1 gives 1 - 1 / (1 + 1) = 0.5, and 2
// gives 1 - 1 / 11, about 0.91.
constexpr const char* shared = R"(
uniform vec4 frame[10];
#define eye frame[3].xyz
#define depthOffset frame[3].w
#define towardsSun frame[4].xyz
#define sunColor frame[5].rgb
#define skyLight frame[6].rgb
#define equatorLight frame[7].rgb
#define groundLight frame[8].rgb
#define fogColor frame[9].rgb
#define fogDensity frame[9].a

vec4 project(vec3 point) {
    vec3 offset = point - eye;
    float ahead = dot(offset, frame[2].xyz);
    return vec4(dot(offset, frame[0].xyz), dot(offset, frame[1].xyz), ahead * frame[2].w + depthOffset, ahead);
}
vec3 light(vec3 normal) {
    vec3 ambient = mix(equatorLight, normal.y > 0.0 ? skyLight : groundLight, abs(normal.y));
    return ambient + sunColor * max(dot(normal, towardsSun), 0.0);
}
float fogShare(vec3 point) {
    vec3 offset = (point - eye) * fogDensity;
    float squared = dot(offset, offset);
    return 1.0 - 1.0 / (1.0 + squared * (0.5 + 0.5 * squared));
}
vec3 shade(vec3 point, vec3 normal, vec3 color, float emissive) {
    return mix(color * mix(light(normal), vec3(1.0), emissive), fogColor, fogShare(point));
}
)";

constexpr const char* plainFragment = R"(
in vec4 color;
out vec4 pixel;
void main() { pixel = color; }
)";

}  // namespace

WorldProgram::WorldProgram(std::string vertexSource, std::string fragmentSource)
    : vertexSource_(shared + std::move(vertexSource)),
      fragmentSource_(fragmentSource.empty() ? plainFragment : std::move(fragmentSource)) {}

void WorldProgram::use(const View& view) {
    if (!program_.made()) program_ = gl::Program(vertexSource_, fragmentSource_);
    program_.use();
    const float range = view.farClip - view.nearClip;
    const Atmosphere& air = view.air;
    // The order must match the defines in the shared source. The w values of the third and fourth
    // entries map depth: with clips 1 and 3 they are 2 and -3, so a point 1 ahead gets (2 - 3) / 1
    // = -1 and one 3 ahead gets (6 - 3) / 3 = 1.
    const std::array frame{Vec4(view.right / view.halfExtent.x, 0),
                           Vec4(view.up / view.halfExtent.y, 0),
                           Vec4(view.forward, (view.farClip + view.nearClip) / range),
                           Vec4(view.eye, -2 * view.farClip * view.nearClip / range),
                           Vec4(air.sky().towardsSun(), 0),
                           Vec4(air.sky().sunColor.rgb(), 0),
                           Vec4(air.skyColor.rgb(), 0),
                           Vec4(air.equatorColor.rgb(), 0),
                           Vec4(air.groundColor.rgb(), 0),
                           Vec4(air.fogColor.rgb(), air.fogDensity)};
    glUniform4fv(uniform("frame"), frame.size(), &frame[0].x);
}

}  // namespace vexa
