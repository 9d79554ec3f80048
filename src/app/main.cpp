/*
 * Runs the program: it parses the command line, prepares the data folder and the log, builds the
 * application, opens window and sound unless headless, and stays in the main loop.
 */
#include <filesystem>
#include <optional>

#include "app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Program.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"

namespace {

void run(const vexa::Settings& settings) {
    // The log file is opened inside this folder, so the folder has to exist first.
    if (!settings.dataDir.empty()) std::filesystem::create_directories(settings.dataDir);
    vexa::log::open(settings.dataDir.empty() ? "" : settings.dataDir + "/vexa.log", settings.verbose);

    vexa::Application application(settings);
    std::optional<vexa::Window> window;
    if (!settings.headless) {
        window.emplace(vexa::Window::Options{.title = "两军对垒"});
        vexa::audio().open();
    }
    application.launch();
    // Without a window the loop gets null.
    vexa::runMainLoop(window ? &*window : nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    return vexa::runProgram("vexa", [&] {
        vexa::Settings settings;
        if (const auto exitCode = vexa::parseCommandLine(argc, argv, settings)) return *exitCode;
        run(settings);
        return 0;
    });
}
