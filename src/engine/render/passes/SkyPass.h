// Fills whatever nothing else has covered with the sky's gradient, which meets the fog's colour at eye level.
#pragma once

#include "engine/render/passes/MeshBuffers.h"
#include "engine/render/passes/WorldProgram.h"

namespace vexa {

class SkyPass {
public:
    SkyPass();
    void draw(const View& view);

private:
    Mesh dome_;
    MeshBuffers buffers_;
    WorldProgram program_;
};

}  // namespace vexa
