// vexa-bench: runs the real battle code without screens, to measure it and to check the content.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "commands/Commands.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

using namespace vexa;

namespace {

CLI::App& addBattle(CLI::App& app, bench::BattleOptions& options) {
    std::map<std::string, LevelDesign> fields;
    for (const auto& [name, field] : enumerators(LevelDesign{})) {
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

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Runs Vexa's battles without screens, to measure them and to check the content.");
    app.require_subcommand(1)->fallthrough();
    bool json = false, verbose = false;
    app.add_flag("--verbose", verbose, "Write the game's log to the terminal");
    app.add_flag("--json", json, "Print each row as a line of JSON");
    bench::BattleOptions battleOptions;
    const CLI::App& battle = addBattle(app, battleOptions);
    const CLI::App& kinds = *app.add_subcommand("kinds", "Check that every kind deals damage and its fights end");
    CLI11_PARSE(app, argc, argv);

    try {
        const auto format = json ? bench::Format::Json : bench::Format::Plain;
        log::open({}, verbose);
        Engine engine;
        bool passed = true;
        if (battle) bench::battle(battleOptions, format);
        if (kinds) passed = bench::kinds(format);
        for (const std::string& fault : engine.faults()) std::fprintf(stderr, "vexa-bench: %s\n", fault.c_str());
        return passed && engine.faults().empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vexa-bench: %s\n", error.what());
        return 1;
    }
}
