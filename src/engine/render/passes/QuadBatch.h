// Collects flat, unlit pictures (particles, sprites, trails, soft shadows) and draws them in one call. The pictures
// share one texture, into which each is drawn on first use.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/ParticleEffect.h"
#include "engine/render/passes/WorldProgram.h"

namespace vexa {

class QuadBatch {
public:
    struct Picture {
        Vec2 topLeft, bottomRight;
    };
    struct Corner {
        Vec3 position;
        Color color;
    };

    QuadBatch();

    /// An empty path is plain white.
    Picture picture(const std::string& path);
    /// `right` and `up` lead from the centre to the edges. `glow` 0 covers what is behind, 1 only adds light.
    void add(Picture picture, Vec3 center, Vec3 right, Vec3 up, Color color, float glow);
    /// The corners run top left, top right, bottom left, bottom right.
    void add(Picture picture, const std::array<Corner, 4>& corners, float glow);
    /// Draws what was added, and forgets it.
    void flush(const View& view);

    /// The unit right and up of a picture that faces that way. `heading` is only read for Facing::Velocity.
    static std::pair<Vec3, Vec3> axes(Facing facing, const View& view, Quat rotation, Vec3 heading);

private:
    struct QuadVertex {
        Vec3 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
    };

    Picture addPicture(const std::string& path);

    std::map<std::string, Picture> pictures_;
    std::vector<QuadVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    gl::Texture atlas_;
    bool atlasChanged_ = false;
    gl::VertexArray layout_;
    gl::Buffer vertexBuffer_, indexBuffer_;
    WorldProgram program_;
};

}  // namespace vexa
