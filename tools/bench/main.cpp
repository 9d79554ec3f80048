// vexa-bench: runs the real game's code, to measure it and to check the content.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <thread>

#include "commands/Commands.h"
#include "data/records/Army.h"
#include "engine/core/Log.h"
#include "engine/core/Program.h"
#include "engine/scene/Engine.h"

using namespace vexa;

namespace {

// The parser keeps references to the options and fills them in while it parses, so they must live
// until then. The same holds for the other commands below. The returned command belongs to `app`.
CLI::App& addBattle(CLI::App& app, bench::BattleOptions& options) {
    std::map<std::string, LevelDesign> fields;
    for (const auto& [name, field] : enumerators(LevelDesign{})) {
        // These two are not battlefields, so their names are refused like any unknown word.
        if (field != LevelDesign::None && field != LevelDesign::End) fields.emplace(name, field);
    }
    CLI::App& command = *app.add_subcommand("battle", "Time a battle of two mixed armies");
    command.add_option("--units", options.units, "Units of both armies together")->check(CLI::Range(0, 5000));
    command.add_option("--seed", options.seed, "Decides the armies and the battle");
    command.add_option("--seconds", options.seconds, "Stop after this much game time")->check(CLI::PositiveNumber);
    command.add_option("--field", options.field, "The battlefield")->transform(CLI::CheckedTransformer(fields));
    command.add_option("--repeat", options.repeat, "Fight it this many times")->check(CLI::PositiveNumber);
    command.add_flag("--draw", options.draw, "Also render every frame, at 1280x720");
    return command;
}

CLI::App& addScreens(CLI::App& app, bench::ScreensOptions& options) {
    CLI::App& command = *app.add_subcommand("screens", "Time the real game: its start, its frames and each screen");
    // The names are not checked here. `screens` compares them with its own list of parts and
    // throws on one it does not know, before any part runs.
    command.add_option("parts", options.parts, "Only these: start, lobby-frames, battle-200, battle-400, a tour leg");
    command.add_flag("--window", options.window, "Draw in a real window instead of offscreen");
    return command;
}

CLI::App& addSides(CLI::App& app, bench::SidesOptions& options) {
    CLI::App& command = *app.add_subcommand("sides", "Count each colour's wins between mirrored armies");
    // At least 2, because the number is halved and each side needs a unit.
    command.add_option("--units", options.units, "Units of both armies together")->check(CLI::Range(2, 5000));
    command.add_option("--fights", options.fights, "Each with other armies")->check(CLI::Range(1, 100000));
    return command;
}

CLI::App& addBalance(CLI::App& app, bench::BalanceOptions& options) {
    CLI::App& command = *app.add_subcommand("balance", "Fight every pair of kinds at equal gold");
    command.add_option("--card-levels", options.levels, "One round at each")->check(CLI::Range(1, maxCardLevel));
    command.add_flag("--every-fight", options.everyFight, "Also print a row for each fight");
    return command;
}

CLI::App& addLevels(CLI::App& app, bench::LevelsOptions& options) {
    CLI::App& command = *app.add_subcommand("levels", "Play the campaign with a reference army and a careless one");
    command.add_option("--only", options.ids, "The ids of the levels to play");
    return command;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Runs Vexa's battles and screens, to measure them and to check the content.");
    // Exactly one command must be given. Falling through lets the general options also stand after
    // the command's name, as in `sides --json`. Commands inherit this when they are created, so it
    // has to be set before they are added.
    app.require_subcommand(1)->fallthrough();
    bool json = false, verbose = false;
    app.add_flag("--verbose", verbose, "Write the game's log to the terminal");
    app.add_flag("--json", json, "Print each row as a line of JSON");
    // The hardware's count is 0 where it is unknown, which would leave no process to do the work.
    int jobs = int(std::max(1U, std::thread::hardware_concurrency()));
    app.add_option("--jobs", jobs, "Processes for sides, balance and levels")->check(CLI::Range(1, 256));
    bench::BattleOptions battleOptions;
    bench::ScreensOptions screensOptions;
    bench::SidesOptions sidesOptions;
    bench::BalanceOptions balanceOptions;
    bench::LevelsOptions levelsOptions;
    // These references are tested as conditions further down: a command is true once the parser
    // has met it on the command line.
    const CLI::App& battle = addBattle(app, battleOptions);
    const CLI::App& screens = addScreens(app, screensOptions);
    const CLI::App& kinds = *app.add_subcommand("kinds", "Check that every kind deals damage and its fights end");
    const CLI::App& sides = addSides(app, sidesOptions);
    const CLI::App& balance = addBalance(app, balanceOptions);
    const CLI::App& levels = addLevels(app, levelsOptions);
    // Returns from `main` by itself after a mistake in the arguments or a request for help, so
    // nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    return runProgram("vexa-bench", [&] {
        const auto format = json ? bench::Format::Json : bench::Format::Plain;
        log::open({}, verbose);
        // The parts of `screens` set up their own game in forked processes, so this command
        // returns before an engine exists here. The others share the one below.
        if (screens) return bench::screens(screensOptions, format) ? 0 : 1;
        Engine engine;
        // Timing a battle and counting the colours' wins give no verdict, so those commands leave
        // this true and fail only through a fault of the engine or an exception.
        bool passed = true;
        if (battle) bench::battle(battleOptions, format);
        if (kinds) passed = bench::kinds(format);
        if (sides) bench::sides(sidesOptions, jobs, format);
        if (balance) passed = bench::balance(balanceOptions, jobs, format);
        if (levels) passed = bench::levels(levelsOptions, jobs, format);
        for (const std::string& fault : engine.faults()) std::fprintf(stderr, "vexa-bench: %s\n", fault.c_str());
        // A fault that the engine recorded fails the run even if the command's own check passed,
        // so a script can rely on the exit code.
        return passed && engine.faults().empty() ? 0 : 1;
    });
}
