// Draws the running landscapes: their merged scenery, and their ground with its painted texture.
#pragma once

#include <map>
#include <memory>

#include "engine/landscape/BakedLandscape.h"
#include "engine/render/passes/MeshBuffers.h"
#include "engine/render/passes/WorldProgram.h"

namespace vexa {

class LandscapePass {
public:
    /// Scenery has near detail where a length of 1 covers at least `nearPixels` on screen.
    explicit LandscapePass(float nearPixels);
    void draw(const View& view);

private:
    struct Uploaded {
        MeshBuffers meshes;
        gl::Texture paint;
    };

    void draw(const BakedLandscape& land, Uploaded& uploaded, const View& view);

    float nearPixels_;
    std::map<std::shared_ptr<const BakedLandscape>, Uploaded> uploaded_;
    WorldProgram scenery_, ground_;
};

}  // namespace vexa
