/*
 * Keeps one set of buffers for each mesh address and draws a range of its indices. On upload the
 * triangles are regrouped with the opaque ones first, so each choice of faces is one unbroken
 * range.
 */
#include "engine/render/passes/MeshBuffers.h"

namespace vexa {

void MeshBuffers::draw(const Mesh& mesh, Faces faces, int instances) {
    Uploaded& buffers = uploaded(mesh);
    // With 30 opaque indices out of 36, Translucent draws the 6 from index 30 on, Opaque the first
    // 30 and All the whole list.
    const std::size_t first = faces == Faces::Translucent ? buffers.opaqueIndices : 0;
    const std::size_t end = faces == Faces::Opaque ? buffers.opaqueIndices : mesh.indices.size();
    if (first == end) return;
    glBindVertexArray(buffers.layout.id());
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(end - first), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(first * sizeof(std::uint32_t)), instances);
}

MeshBuffers::Uploaded& MeshBuffers::uploaded(const Mesh& mesh) {
    Uploaded& buffers = meshes_[&mesh];
    if (buffers.layout.made()) return buffers;

    std::vector<std::uint32_t> indices, translucent;
    for (auto corner = mesh.indices.begin(); corner != mesh.indices.end(); corner += 3) {
        // The last corner decides for the whole triangle, as it is the one that carries the colour
        // in a mesh with shared corners.
        auto& list = mesh.vertices[corner[2]].color[3] == 255 ? indices : translucent;
        list.insert(list.end(), corner, corner + 3);
    }
    buffers.opaqueIndices = indices.size();
    indices.insert(indices.end(), translucent.begin(), translucent.end());

    // The vertex array must be bound first, because it records the index buffer and the attributes
    // set below.
    glBindVertexArray(buffers.layout.id());
    gl::upload(GL_ELEMENT_ARRAY_BUFFER, buffers.indices, indices, GL_STATIC_DRAW);
    gl::upload(GL_ARRAY_BUFFER, buffers.vertices, mesh.vertices, GL_STATIC_DRAW);
    gl::attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    gl::attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    gl::attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, bone));
    return buffers;
}

}  // namespace vexa
