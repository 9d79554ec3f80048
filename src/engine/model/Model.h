// A low-polygon model, described in content as shaped parts on a rig (docs/content.md, "Models").
// It has a mesh for each level band, in near and in far detail; each is built on first use.
#pragma once

#include <array>
#include <memory>

#include "engine/core/Node.h"
#include "engine/model/Mesh.h"
#include "engine/model/Rig.h"

namespace vexa {

enum class Detail { Near, Far };
VEXA_ENUM_NAMES(Detail, Near, Far)

class Model {
public:
    static constexpr int bandCount = 3;

    /// The node must outlive the model, as documents do.
    static Model fromNode(const Node& node);

    const Rig& rig() const { return rig_; }
    /// The band is clamped. The mesh keeps its address for as long as the model lives.
    const Mesh& mesh(Detail detail = Detail::Near, int band = 0) const;
    /// Of the highest band at rest, in the model's space.
    const Bounds& bounds() const;

private:
    const Node* parts_ = nullptr;
    Rig rig_;
    bool banded_ = false;
    mutable std::array<std::shared_ptr<const Mesh>, 2 * bandCount> meshes_;
    mutable Bounds bounds_;
};

}  // namespace vexa
