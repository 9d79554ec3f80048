/*
 * Draws each running camera's view, first those with a texture of their own and then those on the
 * screen. draw() decides which screen cameras matter and how many stages to run, and drawView()
 * runs the stages in a fixed order: solid things, sky, shadows, translucent models, effects. The
 * passes are shared by all views and made with the first. capture() sends one camera through the
 * same path into a temporary target.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/landscape/Landscape.h"
#include "engine/render/passes/EffectPass.h"
#include "engine/render/passes/LandscapePass.h"
#include "engine/render/passes/ModelPass.h"
#include "engine/render/passes/SkyPass.h"

namespace vexa {
namespace {

constexpr ModelPass::Budget softwareBudget{.nearModels = 40, .nearPixels = 30, .castShadows = 210};
constexpr ModelPass::Budget gpuBudget{.nearModels = 2000, .nearPixels = 10, .castShadows = 4000};
constexpr float softwareSceneryPixels = 14, gpuSceneryPixels = 4;

/// Puts back the target and viewport that were bound when it was made.
class TargetScope {
public:
    TargetScope() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
        glGetIntegerv(GL_VIEWPORT, viewport_.data());
    }
    // Runs on exceptions too, so a target that cannot be made does not leave the caller drawing
    // into the wrong place.
    ~TargetScope() {
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer_));
        glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    }

private:
    GLint framebuffer_ = 0;
    std::array<GLint, 4> viewport_{};
};

/// Averages blocks of `factor` by `factor` premultiplied pixels into pixels with straight alpha.
Bitmap shrink(const Bitmap& large, int factor) {
    Bitmap small{large.width / factor, large.height / factor};
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            Vec4 sum(0);
            for (int i = 0; i < factor * factor; ++i) {
                const Color sample = large.at(x * factor + i % factor, y * factor + i / factor);
                // Premultiplied samples can be summed directly, and dividing by the summed alpha
                // makes the colour straight again. One opaque red pixel among four at factor 2
                // gives full red with alpha 0.25, not a darkened red.
                sum += Vec4(sample.rgb(), sample.a);
            }
            const Vec4 pixel(sum.a > 0 ? Vec3(sum) / sum.a : Vec3(0), sum.a / float(factor * factor));
            for (int channel = 0; channel < 4; ++channel) small.rgba.push_back(toByte(pixel[channel]));
        }
    }
    return small;
}

}  // namespace

struct Renderer::Passes {
    explicit Passes(bool software)
        : models(software ? softwareBudget : gpuBudget),
          landscapes(software ? softwareSceneryPixels : gpuSceneryPixels) {}

    ModelPass models;
    LandscapePass landscapes;
    SkyPass sky;
    QuadBatch quads;
};

Renderer::Renderer() : System(Stage::Render) {}
Renderer::~Renderer() = default;

void Renderer::draw() {
    std::vector<const Camera*> onScreen;
    cameras.forEach([&](const Camera& camera) {
        // Screen cameras wait until the list has been walked, so they can show textures drawn in
        // this same frame.
        if (camera.drawsToScreen()) return onScreen.push_back(&camera);
        const TargetScope scope;
        camera.target_->bind(int(camera.targetSize.x), int(camera.targetSize.y));
        drawView(camera, camera.targetSize, false);
    });
    const bool covered = screenCovered && screenCovered();
    // Cameras with a texture have been drawn by now; a covered screen holds back just the screen
    // cameras.
    if (covered && !readyToRehearse()) return;
    // Successive covered pictures run 1, 2 and so on up to 7 stages. One uncovered picture sets
    // the full count, which also ends rehearsing for good.
    rehearsedStages_ = covered ? rehearsedStages_ + 1 : allStages;

    std::ranges::stable_sort(onScreen, {}, &Camera::depth);
    // A camera that clears the colour hides all that were drawn before it.
    auto first = onScreen.begin();
    for (auto camera = first; camera != onScreen.end(); ++camera) {
        if ((*camera)->clear != CameraClear::Depth) first = camera;
    }
    // Starts at the last camera that clears more than depth, or at the very first if there is
    // none. Only that one finds depth still clear; later ones must clear what it left.
    for (auto camera = first; camera != onScreen.end(); ++camera)
        drawView(**camera, engine().screenSize, camera == first, rehearsedStages_);
}

bool Renderer::readyToRehearse() {
    bool ready = false;
    landscapes.forEach([&](const Landscape& landscape) { ready |= landscape.isBaked(); });
    // Without a baked landscape there is no rehearsal, and after the seventh stage there is none
    // left.
    return ready && rehearsedStages_ < allStages;
}

Bitmap Renderer::capture(const Camera& camera, int width, int height) {
    constexpr int largestSide = 4096, mostSamples = 4;
    // Smoothing comes from drawing larger and averaging. A longest side of 800 gives 5, cut to 4
    // samples a side; 1920 gives 2; 5000 gives 0, raised to 1. The 1 in the list prevents a
    // division by zero.
    const int factor = std::clamp(largestSide / std::max({width, height, 1}), 1, mostSamples);
    const TargetScope scope;
    gl::RenderTarget target;
    target.bind(width * factor, height * factor);
    drawView(camera, Vec2(width, height) * float(factor), false);
    return shrink(gl::readPixels(width * factor, height * factor), factor);
}

void Renderer::drawView(const Camera& camera, Vec2 size, bool fresh, int stages) {
    // Asking for the kind of renderer needs a live context, so this waits for the first view.
    if (!passes_) passes_ = std::make_unique<Passes>(gl::isSoftware());
    auto& [models, land, sky, quads] = *passes_;
    const View view(camera, size);

    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    // Targets hold premultiplied colour, so the background is scaled by its alpha before it is
    // written.
    const Vec4 background = Vec4(camera.background.rgb(), 1) * camera.background.a;
    if (camera.clear == CameraClear::Color) glClearBufferfv(GL_COLOR, 0, &background.x);
    if (!fresh) glClearBufferfi(GL_DEPTH_STENCIL, 0, 1, 0);

    models.prepare(view);
    // Counts down once per stage, and there must be as many calls as allStages says. With 2
    // stages, just the opaque models and the land are drawn.
    const auto nextStage = [&] { return stages-- > 0; };
    if (nextStage()) models.drawOpaque(view);
    if (nextStage()) land.draw(view);
    // From here on things are tested against the solid world but leave no depth, so translucent
    // layers do not cut each other out.
    glDepthMask(GL_FALSE);
    // nextStage() stands first so that the stage is counted even for a camera without a sky.
    if (nextStage() && camera.clear == CameraClear::Sky) sky.draw(view);

    glEnable(GL_BLEND);
    // Blending for premultiplied colour: a pixel with colour but zero alpha purely adds light, and
    // one with full alpha covers what is behind it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (nextStage()) models.drawCastShadows(view);
    if (nextStage()) models.addSoftShadows(view, quads);
    // The batch is emptied before the translucent models so that soft shadows lie beneath them;
    // effects then reuse it and go on top.
    quads.flush(view);
    if (nextStage()) models.drawTranslucent(view);
    if (nextStage()) addEffects(view, quads);
    quads.flush(view);

    // Clearing depth obeys this mask, so the next view could not clear its target if it stayed
    // off.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Keeps buffer bindings made by later code from altering the last vertex array used here.
    glBindVertexArray(0);
}

}  // namespace vexa
