/*
 * Paints a frame's graphics into the painter's lists, then uploads the vertices and draws the
 * batches in order. `draw` paints once to find out which sprites are needed, and a second time if
 * some were new, as their regions are filled in by then. The GL objects are prepared at the first
 * frame that has something to draw.
 */
#include "engine/ui/draw/UiRenderer.h"

#include <cstddef>

#include "engine/scene/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace vexa {
namespace {

// Half a step of an 8-bit channel; anything fainter would round to nothing.
constexpr float faintest = 0.5f / 255;

constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
uniform vec2 screen;
out vec2 uv;
out vec4 tint;
void main() {
    uv = texel;
    tint = color;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view coloredShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() { result = texture(picture, uv) * tint; })";

constexpr std::string_view plainShader = R"(
in vec4 tint;
out vec4 result;
void main() { result = tint; })";

// The weights add up to 1, and the result is scaled by a slightly blue grey. Colours are
// premultiplied and the formula is linear, so no division by alpha is needed.
constexpr std::string_view greyShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() {
    vec4 color = texture(picture, uv) * tint;
    result = vec4(dot(color.rgb, vec3(0.3, 0.55, 0.15)) * vec3(0.76, 0.78, 0.82), color.a);
})";

}  // namespace

void UiRenderer::draw(const std::vector<ShownRect>& rects) {
    glActiveTexture(GL_TEXTURE0);
    painter_.beginFrame();
    paint(rects);
    if (painter_.awaitNewSprites()) paint(rects);
    if (painter_.vertices().empty()) return;
    if (!colored_.made()) prepare();
    submit();
}

void UiRenderer::paint(const std::vector<ShownRect>& rects) {
    // Makes the second pass replace the first instead of adding to it.
    painter_.clear();
    for (const ShownRect& shown : rects) {
        for (const Graphic* graphic : shown.rect->parts().graphics) {
            // Skipped before `begin`, so that a hidden graphic does not ask the atlas for
            // pictures.
            if (!graphic->enabled() || graphic->color.a * shown.alpha < faintest) continue;
            // Repeated for each graphic, since the one before may have called `turnGrey`.
            painter_.begin(shown);
            graphic->paint(painter_, shown.rect->area());
        }
    }
}

void UiRenderer::prepare() {
    using Vertex = Painter::Vertex;
    colored_ = gl::Program(vertexShader, coloredShader);
    grey_ = gl::Program(vertexShader, greyShader);
    plain_ = gl::Program(vertexShader, plainShader);
    glBindVertexArray(layout_.id());
    // The vertex array records this buffer with the attributes, so `submit` need only bind the
    // layout. Locations 0 to 2 must match `vertexShader`, and the offsets `Painter::Vertex`.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    gl::attribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void UiRenderer::submit() {
    glBindVertexArray(layout_.id());
    gl::upload(GL_ARRAY_BUFFER, vertices_, painter_.vertices(), GL_STREAM_DRAW);
    for (gl::Program* program : {&colored_, &grey_, &plain_}) {
        program->use();
        // Uniforms belong to a program, so each of the three needs the size. `picture` is left at
        // its default, unit 0, which `draw` made active.
        glUniform2f(program->uniform("screen"), engine().screenSize.x, engine().screenSize.y);
    }
    glEnable(GL_BLEND);
    // For premultiplied colours: the source already carries its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    int first = 0;
    for (const Painter::Batch& batch : painter_.batches()) {
        if (batch.texture == Painter::untextured) {
            plain_.use();
        } else {
            (batch.grey ? grey_ : colored_).use();
            glBindTexture(GL_TEXTURE_2D, batch.texture);
        }
        glDrawArrays(GL_TRIANGLES, first, batch.count);
        // Batches lie one after another in the buffer, so each starts where the last one ended.
        first += batch.count;
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace vexa
