/*
 * Gathers quads on the CPU and shows them with one draw call. A path is rasterised into a cell of
 * the shared atlas on first use, which yields its texture coordinates; the add methods append four
 * vertices and six indices per quad; flush uploads both lists, draws and empties them. Cells are
 * not given back, so the 64 of them (8 by 8) limit the distinct paths, not the quads.
 */
#include "engine/render/passes/QuadBatch.h"

#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"

namespace vexa {
namespace {

constexpr int atlasSize = 1024, cellSize = 128, cellMargin = 4, cellsAcross = atlasSize / cellSize;
// At level 3 the margin of 4 texels has shrunk to half a texel, the least that keeps linear
// filtering at a picture's edge out of the next cell.
constexpr int smallestMipLevel = 3;

// The paint is already multiplied by its alpha, so fog scales all four channels alike: a distant
// quad fades out instead of taking on the fog's colour.
constexpr const char* vertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 paint;
out vec2 uv;
out vec4 color;
void main() {
    uv = corner;
    color = paint * (1.0 - fogShare(position));
    gl_Position = project(position);
}
)";

constexpr const char* fragmentSource = R"(
uniform sampler2D atlas;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = texture(atlas, uv) * color; }
)";

SpritePixels pixelsOf(const std::string& path) {
    constexpr int room = cellSize - 2 * cellMargin;
    if (path.empty()) return {room, room, std::vector<std::uint8_t>(room * room * 4, 255)};
    const Sprite sprite(path);
    if (!sprite) return {};
    SpritePixels pixels = sprite.rasterise(room / std::max(sprite.size().x, sprite.size().y));
    // A longer side slightly over 120 still fits: starting 4 texels into the cell, 124 texels end
    // exactly at its edge.
    if (std::max(pixels.width, pixels.height) <= cellSize - cellMargin) return pixels;
    log::warning("The picture {} is too large to show in the world", path);
    return {};
}

}  // namespace

QuadBatch::QuadBatch() : program_(vertexSource, fragmentSource) {
    gl::uploadTexture(atlas_, atlasSize, atlasSize, std::vector<std::uint32_t>(atlasSize * atlasSize).data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, smallestMipLevel);
    glBindVertexArray(layout_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    gl::attribute(0, 3, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, position));
    gl::attribute(1, 2, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, uv));
    gl::attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(QuadVertex), offsetof(QuadVertex, color));
}

QuadBatch::Picture QuadBatch::picture(const std::string& path) {
    const auto found = pictures_.find(path);
    // Failures are stored as well, so a path that cannot be shown is tried only once.
    return found != pictures_.end() ? found->second : pictures_.emplace(path, addPicture(path)).first->second;
}

QuadBatch::Picture QuadBatch::addPicture(const std::string& path) {
    // The entry is added only after this returns, so the count is the next free cell. Cell 10 puts
    // its picture at x = 2 * 128 + 4 = 260, y = 1 * 128 + 4 = 132.
    const int cell = int(pictures_.size());
    if (cell >= cellsAcross * cellsAcross) {
        log::warning("No room is left to show the picture {} in the world", path);
        return {};
    }
    const SpritePixels pixels = pixelsOf(path);
    if (pixels.rgba.empty()) return {};
    const int x = cell % cellsAcross * cellSize + cellMargin, y = cell / cellsAcross * cellSize + cellMargin;
    glBindTexture(GL_TEXTURE_2D, atlas_.id());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    atlasChanged_ = true;
    const Vec2 corner = Vec2(x, y) / float(atlasSize), size = Vec2(pixels.width, pixels.height) / float(atlasSize);
    // Both corners lie on the centre, so plain white is sampled at one point, far from the cell's
    // transparent margin.
    if (path.empty()) return {corner + size / 2.0f, corner + size / 2.0f};
    return {corner, corner + size};
}

void QuadBatch::add(Picture picture, Vec3 center, Vec3 right, Vec3 up, Color color, float glow) {
    add(picture,
        {{{center - right + up, color},
          {center + right + up, color},
          {center - right - up, color},
          {center + right - up, color}}},
        glow);
}

void QuadBatch::add(Picture picture, const std::array<Corner, 4>& corners, float glow) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto [r, g, b, a] = corners[i].color;
        const Vec2 uv(i % 2 == 0 ? picture.topLeft.x : picture.bottomRight.x,
                      i < 2 ? picture.topLeft.y : picture.bottomRight.y);
        // Glow lowers only the stored alpha. White at alpha 0.5 gives 0.5 in each colour channel
        // either way, with alpha 0.5 at glow 0 and alpha 0 at glow 1.
        vertices_.push_back(
            {corners[i].position, uv, {toByte(r * a), toByte(g * a), toByte(b * a), toByte(a * (1 - glow))}});
    }
    // Counted back from the end of the list: after the first quad the size is 4, which gives
    // triangles 0, 1, 2 and 2, 1, 3.
    for (const std::uint32_t back : {4, 3, 2, 2, 3, 1}) indices_.push_back(std::uint32_t(vertices_.size()) - back);
}

void QuadBatch::flush(const View& view) {
    if (indices_.empty()) return;
    program_.use(view);
    glBindTexture(GL_TEXTURE_2D, atlas_.id());
    // Works on the bound texture, so it has to follow the bind. One rebuild serves all pictures
    // added since the last flush.
    if (std::exchange(atlasChanged_, false)) glGenerateMipmap(GL_TEXTURE_2D);
    glBindVertexArray(layout_.id());
    gl::upload(GL_ARRAY_BUFFER, vertexBuffer_, vertices_, GL_STREAM_DRAW);
    gl::upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, indices_, GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_INT, nullptr);
    glEnable(GL_CULL_FACE);
    vertices_.clear();
    indices_.clear();
}

// Upright takes only its right from the camera, so a picture stays vertical when the view tilts.
// Ground uses the object's forward as the picture's up, which lays it flat.
std::pair<Vec3, Vec3> QuadBatch::axes(Facing facing, const View& view, Quat rotation, Vec3 heading) {
    switch (facing) {
        case Facing::Camera: break;
        case Facing::Upright: return {view.right, axis::up};
        case Facing::Ground: return {rotation * axis::right, rotation * axis::forward};
        case Facing::Object: return {rotation * axis::right, rotation * axis::up};
        case Facing::Velocity: return {normalized(glm::cross(heading, view.forward)), normalized(heading)};
    }
    return {view.right, view.up};
}

}  // namespace vexa
