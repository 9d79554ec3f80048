#include "engine/model/Model.h"

#include <algorithm>
#include <mutex>

#include "engine/model/MeshBuilder.h"

namespace vexa {

namespace {

/// Guards the places of all models' meshes, which are also built ahead on another thread.
std::mutex meshesMutex;

bool hasBands(const Node& node) {
    return node.key == "bands" || std::ranges::any_of(node.children, hasBands);
}

}  // namespace

Model Model::fromNode(const Node& node) {
    if (node.kind != Node::Kind::Block) node.fail("expected { ... }");
    Model model;
    model.parts_ = &node;
    model.rig_ = node.get("rig", Rig{});
    model.banded_ = hasBands(node);
    return model;
}

const Mesh& Model::mesh(Detail detail, int band) const {
    band = banded_ ? std::clamp(band, 0, bandCount - 1) : 0;
    auto& mesh = meshes_[int(detail) * bandCount + band];
    std::unique_lock lock(meshesMutex);
    if (mesh) return *mesh;
    lock.unlock();  // Better to build a mesh twice than to hold up a frame.
    auto built = std::make_shared<const Mesh>(parts_ ? buildMesh(*parts_, rig_, detail, band) : Mesh{});
    lock.lock();
    if (!mesh) mesh = std::move(built);
    return *mesh;
}

const Bounds& Model::bounds() const {
    if (bounds_.empty()) {
        for (const Vertex& vertex : mesh(Detail::Near, bandCount - 1).vertices) {
            bounds_.include(rig_.bones[vertex.bone].pivot + vertex.position);
        }
    }
    return bounds_;
}

}  // namespace vexa
