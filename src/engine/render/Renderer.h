// Draws the world through every running camera, before the interface. Whatever can be seen lists itself here while
// it runs; nothing touches OpenGL until the first picture.
#pragma once

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/RunningList.h"

namespace vexa {

class Landscape;

class Renderer : public System {
public:
    Renderer();
    ~Renderer() override;

    void draw() override;
    Bitmap capture(const Camera& camera, int width, int height);

    Atmosphere atmosphere;
    /// Asked before each picture: true if the interface hides the whole world, which is then not drawn.
    std::function<bool()> screenCovered;

    RunningList<Camera> cameras;
    RunningList<ParticleSystem> particleSystems;
    RunningList<SpriteRenderer> sprites;
    RunningList<TrailRenderer> trails;
    RunningList<Landscape> landscapes;

private:
    struct Passes;
    static constexpr int allStages = 7;

    /// A world that is hidden from the start is drawn a few times all the same, one stage further each time, so that
    /// its shaders and buffers are not all made in the frame that reveals it.
    bool readyToRehearse();
    /// Into the bound target. `fresh` says that its depth and stencil are clear already.
    void drawView(const Camera& camera, Vec2 size, bool fresh, int stages = allStages);

    std::unique_ptr<Passes> passes_;
    int rehearsedStages_ = 0;
};

inline Renderer& renderer() {
    return engineSystem<Renderer>();
}

}  // namespace vexa
