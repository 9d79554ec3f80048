// Loads scenes and templates without a display, lets some time pass and saves a picture: the quick way to look at
// content while writing it.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "app/ScreenSize.h"
#include "engine/animation/Figure.h"
#include "engine/core/Program.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/World.h"

namespace vexa {
namespace {

// An empty camera means that the scene's own is wanted, and zero timed frames means no timing.
struct Options {
    std::vector<std::string> scenes, templates, figures;
    std::string look = "Forest", size = "1280x720", output = "preview.png";
    std::vector<float> camera, target{0, 1, 0};
    float fieldOfView = 45, seconds = 0, spacing = 3, yaw = 0;
    int copies = 1, columns = 8, timedFrames = 0;
};

// Reads three numbers without checking. The options --camera and --target are held to exactly
// three when parsed, and the default target has three.
Vec3 toVector(const std::vector<float>& numbers) {
    return {numbers[0], numbers[1], numbers[2]};
}

// The values are matched to the atmosphere's fields by position, so their order here must follow
// the order of those fields.
void applyLook(const Node& look) {
    atmosphere() = {look.at("skyBox").as<Asset<Sky>>(),  look.at("FogColor").as<Color>(),
                    look.at("FogDensity").as<float>(),   look.at("SkyColor").as<Color>(),
                    look.at("EquatorColor").as<Color>(), look.at("GroundColor").as<Color>()};
}

void layOutInGrid(const std::vector<std::string>& paths, const Options& options,
                  GameObject& (*make)(const std::string&)) {
    // Never more columns than copies, so a short row is still centred. With no paths both are
    // zero, and the loop that divides by the columns does not run.
    const int count = int(paths.size()) * options.copies, columns = std::min(count, options.columns);
    for (int i = 0; i < count; ++i) {
        // Ten copies in eight columns take x from -3.5 to 3.5 and rows at -0.5 and 0.5. The
        // divisions of i and count - 1 are whole-number ones, to give the row; only the halving is
        // fractional.
        const Vec2 cell = Vec2(i % columns, i / columns) - Vec2(columns - 1, (count - 1) / columns) / 2.0f;
        // Copies of one path stand together: with two copies, cells 0 and 1 show the first path,
        // and 2 and 3 the second.
        GameObject& copy = make(paths[std::size_t(i / options.copies)]);
        // Shifts the copy from its own position, so a template's offset is kept. Later rows get a
        // smaller z, which brings them nearer to the default camera at z = -10.
        copy.setPosition(copy.position() + Vec3(cell.x, 0, -cell.y) * options.spacing);
        copy.setRotation(fromEuler(0, options.yaw, 0) * copy.rotation());
        // Templates arrive inactive from copyOf and are switched on only once they are placed and
        // turned.
        copy.setActive(true);
        if (auto* particles = copy.get<ParticleSystem>()) particles->play();
    }
}

GameObject& copyOf(const std::string& path) {
    return instantiateInactive(world().loadTemplate(path));
}

// The grid moves and turns the holder, so whatever placement the figure has below it is left as
// makeFigure set it.
GameObject& figureOf(const std::string& path) {
    GameObject& holder = world().create(path);
    makeFigure(path, &holder, 0);
    return holder;
}

void addCamera(const Options& options) {
    GameObject& object = world().create("Preview Camera");
    object.setPosition(options.camera.empty() ? Vec3(0, 4, -10) : toVector(options.camera));
    // Aimed after it is placed, because the direction depends on where the camera stands.
    object.lookAt(toVector(options.target));
    Camera& camera = object.add<Camera>();
    camera.fieldOfView = options.fieldOfView;
    camera.depth = 100;
}

// Every frame also steps the game, so the printed time covers simulation as well as drawing. The
// number of frames must be above zero, as the total is divided by it; preview checks that.
void timeFrames(Window& window, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        engine().step();
        window.draw();
        window.present();
    }
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    fmt::print("{:.2f} ms a frame\n", taken.count() / frames);
}

void preview(const Options& options) {
    const auto size = parseScreenSize(options.size);
    if (!size) throw Error("--size must look like 1280x720");
    Engine game({.screenSize = *size});
    Window window({.offscreen = true});
    applyLook(resources::document("looks." + options.look));
    // Added to one another, so that several scenes can share one picture.
    for (const std::string& scene : options.scenes) world().loadSceneNow(scene, LoadMode::Additive);
    layOutInGrid(options.templates, options, copyOf);
    layOutInGrid(options.figures, options, figureOf);
    // Must follow the scenes, since one of them may bring the main camera. When that camera is
    // used, --target and --fov have no effect.
    if (!options.camera.empty() || !Camera::main()) addCamera(options);
    // Time 0 is included, so at least one step runs even without --seconds. The first fault ends
    // the loop.
    for (float time = 0; time <= options.seconds && game.faults().empty(); time += Engine::frameLength) game.step();
    // Saved before the fault is thrown, so a failed run still leaves a picture of the state it
    // stopped in.
    window.savePng(options.output);
    if (!game.faults().empty()) throw Error(game.faults().front());
    if (options.timedFrames > 0) timeFrames(window, options.timedFrames);
}

}  // namespace
}  // namespace vexa

int main(int argc, char** argv) {
    vexa::Options options;
    CLI::App app("Saves a picture of scenes and templates.");
    // Must come before the options, because each takes over these settings at the moment it is
    // added.
    app.option_defaults()->always_capture_default();
    app.add_option("-s,--scene", options.scenes, "Scenes to load");
    app.add_option("-t,--template", options.templates, "Templates to lay out in a grid around the origin");
    app.add_option("-f,--figure", options.figures, "The same, but only their looks: units that need no battle");
    app.add_option("--copies", options.copies, "Of each template")->check(CLI::PositiveNumber);
    app.add_option("--columns", options.columns, "Of the grid")->check(CLI::PositiveNumber);
    app.add_option("--spacing", options.spacing, "Of the grid");
    app.add_option("--yaw", options.yaw, "Turns the templates; 180 faces the camera");
    app.add_option("--look", options.look, "The light and air: an environment of looks.vx");
    // The delimiter lets the three numbers come as one argument, such as 0,4,-10.
    app.add_option("--camera", options.camera, "X,Y,Z in place of the scene's camera")->expected(3)->delimiter(',');
    app.add_option("--target", options.target, "X,Y,Z that it looks at")->expected(3)->delimiter(',');
    app.add_option("--fov", options.fieldOfView, "Its vertical angle")->check(CLI::Range(1, 170));
    app.add_option("--seconds", options.seconds, "Game time to pass first");
    app.add_option("--size", options.size, "WxH");
    app.add_option("--time", options.timedFrames, "Then draw this many frames and print what one takes");
    app.add_option("-o,--output", options.output, "The PNG file");
    CLI11_PARSE(app, argc, argv);
    return vexa::runProgram("vexa-preview", [&] {
        vexa::preview(options);
        return 0;
    });
}
