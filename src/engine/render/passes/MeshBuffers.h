// Meshes on the GPU, uploaded on first use. Their attributes are 0 position, 1 normal, 2 colour and
// 3 (bone / 255, team, emissive).
#pragma once

#include <unordered_map>

#include "engine/model/Mesh.h"
#include "engine/render/Gl.h"

namespace vexa {

class MeshBuffers {
public:
    enum class Faces { Opaque, Translucent, All };

    /// The mesh must stay as it is, where it is, for as long as this lives.
    void draw(const Mesh& mesh, Faces faces, int instances = 1);

private:
    struct Uploaded {
        gl::VertexArray layout;
        gl::Buffer vertices, indices;
        std::size_t opaqueIndices = 0;  // They come first.
    };

    Uploaded& uploaded(const Mesh& mesh);

    std::unordered_map<const Mesh*, Uploaded> meshes_;
};

}  // namespace vexa
