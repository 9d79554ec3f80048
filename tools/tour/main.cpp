/*
 * Plays the chosen legs, or all registered ones, and turns the outcome into the exit code. main()
 * passes each name to play(), which gives the leg its own Tour and an onShot callback that saves a
 * picture and prints the flaws in view. A flaw or a caught exception makes play() return false,
 * and the loop goes on.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "Flaws.h"
#include "Tour.h"
#include "app/ScreenSize.h"
#include "engine/core/Log.h"
#include "engine/core/Program.h"

namespace {

/// A leg that fails leaves a picture of where it got stuck.
bool play(const std::string& name, const std::string& folder, vexa::Vec2 size) {
    vexa::Tour tour(size);
    bool flawless = true;
    tour.onShot = [&](vexa::Player& player, const std::string& picture) {
        const std::string file = fmt::format("{}/{}.png", folder, picture);
        player.screenshot(file);
        fmt::print("{}\n", file);
        for (const std::string& flaw : vexa::flawsInView()) {
            fmt::print(stderr, "vexa-tour: {}: {}\n", picture, flaw);
            flawless = false;
        }
    };
    try {
        vexa::Tour::legs().at(name)(tour);
        // Ends the leg's last game inside the try, so that a callback's error fails the leg too.
        tour.finish();
        return flawless;
    } catch (const vexa::DriverError& error) {
        fmt::print(stderr, "vexa-tour: {}: {}\n", name, error.what());
        tour.shoot("failed-" + name);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vexa-tour: {}: {}\n", name, error.what());
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder, size = "1280x720";
    std::vector<std::string> known, chosen;
    // Map order: without chosen legs, they play sorted by name.
    for (const auto& [name, leg] : vexa::Tour::legs()) known.push_back(name);

    CLI::App app("Plays through every screen against the stand-in server and saves a picture of each.", "vexa-tour");
    app.failure_message(CLI::FailureMessage::help);
    app.add_option("--out", folder, "The folder for the pictures and the log")->required();
    app.add_option("--size", size, "The screen's size, as WxH")
        ->capture_default_str()
        ->check([](const std::string& text) { return vexa::parseScreenSize(text) ? "" : "expected WxH"; });
    app.add_option("legs", chosen, "Only these legs")->check(CLI::IsMember(known));
    CLI11_PARSE(app, argc, argv);

    return vexa::runProgram("vexa-tour", [&] {
        // Comes first because the log and the pictures go into this folder.
        std::filesystem::create_directories(folder);
        vexa::log::open(folder + "/tour.log", false);
        bool allPlayed = true;
        // With &= each leg plays even after a failure: if the second of three fails, the third
        // still runs and the exit code is 1.
        for (const std::string& name : chosen.empty() ? known : chosen)
            allPlayed &= play(name, folder, *vexa::parseScreenSize(size));
        return allPlayed ? 0 : 1;
    });
}
