// Draws the model renderers that a camera sees. Models that share a mesh are drawn together, as instances that read
// their colours and bones from a uniform block.
#pragma once

#include <map>
#include <vector>

#include "engine/model/ModelRenderer.h"
#include "engine/render/passes/MeshBuffers.h"
#include "engine/render/passes/QuadBatch.h"

namespace vexa {

class ModelPass {
public:
    /// How much the machine can afford.
    struct Budget {
        int nearModels;    // So many, the largest on screen, may have near detail.
        float nearPixels;  // The radius on screen from which a model wants it.
        int castShadows;   // In a larger crowd the cast shadows fade out and only the soft ones remain.
    };

    explicit ModelPass(Budget budget);

    /// Culls, poses and uploads; the draws that follow show this.
    void prepare(const View& view);
    void drawOpaque(const View& view);
    /// Models only ever stand on level ground, so a shadow is the model flattened along the sun's rays: sharper and far
    /// cheaper than a shadow map.
    void drawCastShadows(const View& view);
    void addSoftShadows(const View& view, QuadBatch& quads) const;
    void drawTranslucent(const View& view);

private:
    struct Visible {
        const ModelRenderer* renderer;
        Transform placement;
        float pixels;
        const Mesh* mesh = nullptr;
        bool near = false;
        bool faded = false;
    };
    struct Batch {
        const Mesh* mesh;
        const Mesh* shadowMesh;
        bool near, faded;
        int stride;
        std::size_t start;
        int instances = 0;
    };

    /// Made from a model's far mesh.
    struct Reduced {
        Mesh faceted, silhouette;
    };

    const Reduced& reduced(const ModelRenderer& renderer);
    void drawLit(const View& view, bool translucent);
    void cull(const View& view);
    void chooseMeshes();
    Batch& batchFor(const Visible& model);
    void addInstance(const Visible& model, const View& view);
    void draw(WorldProgram& program, const Batch& batch, const Mesh& mesh, MeshBuffers::Faces faces);

    Budget budget_;
    std::size_t blockAlignment_;  // In vectors.
    float castStrength_ = 1;
    std::vector<Visible> visible_;
    std::vector<Batch> batches_;
    std::vector<Vec4> instanceData_;
    gl::Buffer instanceBuffer_;
    MeshBuffers meshes_;
    std::map<const Mesh*, Reduced> reduced_;
    WorldProgram smooth_, faceted_, flattened_;
};

}  // namespace vexa
