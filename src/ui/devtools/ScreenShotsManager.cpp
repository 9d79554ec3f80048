/*
 * Saves numbered PNG pictures, either from a camera or from the whole window. Each update adds to
 * a timer and checks the keys; a due interval or a key press leads to the same `takeShot`, which
 * picks the size, makes the folder and writes the file.
 */
#include "ui/devtools/ScreenShotsManager.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"

namespace vexa {
namespace {

struct Format {
    const char* folder;
    int width, height;
    bool turns;  // Lies on its side in landscape.
};

// Indexed by the value of `Resolutions`, so the rows must keep that order: iPhone is 5 and takes
// "5.5 Inch".
constexpr Format formats[] = {
    {"Icon", 1024, 1024, false},    {"Icon512", 512, 512, false},  {"Icon312x390", 312, 390, false},
    {"Feature", 1024, 500, false},  {"Android", 1600, 2560, true}, {"5.5 Inch", 1242, 2208, true},
    {"iPad Pro", 2048, 2732, true},
};

std::filesystem::path desktop() {
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / "Desktop";
}

}  // namespace

VEXA_COMPONENT(ScreenShotsManager, resolution, orienation, isTransparent, m_camera, automatic, time, ExtraGOs);

void ScreenShotsManager::onCreate() {
    for (const Ref<GameObject>& extra : ExtraGOs) extra->setActive(true);
}

void ScreenShotsManager::onUpdate() {
    sinceShot_ += gameClock().delta();
    if ((automatic && sinceShot_ >= time) || input().pressed(Key::Space) || input().pressed(Key::MiddleButton))
        takeShot();
    if (input().pressed(Key::P)) gameClock().timeScale = gameClock().timeScale == 0 ? 1 : 0;
}

void ScreenShotsManager::takeShot() {
    // A shot by key also restarts the automatic interval.
    sinceShot_ = 0;
    auto [name, width, height, turns] = formats[int(resolution)];
    // Android becomes 2560 by 1600 in landscape, while Feature keeps its 1024 by 500. The names
    // are bound to a copy, so the table is unchanged.
    if (turns && orienation == Orientation::Landscape) std::swap(width, height);
    const std::filesystem::path folder = desktop() / name;
    std::filesystem::create_directories(folder);

    const Bitmap picture = isTransparent ? m_camera->capture(width, height) : Window::capture(width, height);
    picture.savePng(folder / fmt::format("Screenshot_{}.png", screenShotsNumber_));
    log::info("Screenshot_{}  was taken", screenShotsNumber_++);
}

}  // namespace vexa
