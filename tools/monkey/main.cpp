/*
 * Plays the game with generated actions, round after round, and sums up what the rounds reached.
 * The main function splits the requested number of actions into rounds, each with its own seed.
 * Each call of playRound adds its result to one shared tally, which report prints once at the end.
 * A round that throws the program's own error is counted and the next one still runs, but the exit
 * code then becomes 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Program.h"
#include "support/game/monkey/MonkeyRound.h"

namespace {

using vexa::MonkeyRound;

struct Options {
    std::uint64_t seed = 1;
    int actions = 10 * MonkeyRound::usualLength;
    std::string out;
    bool oddReplies = false, verbose = false;
};

struct Tally {
    int failures = 0, launches = 0, drops = 0;
    /// In how many rounds each screen was in view.
    std::map<std::string, int> screens;
    // A set, so a control tapped in several rounds counts once in the report.
    std::set<std::string> controls;
};

void playRound(const Options& options, std::uint64_t seed, int actions, Tally& tally) {
    // Printed first, so that a crash tells its seed.
    fmt::print(stderr, "--seed {} --actions {}\n", seed, actions);
    MonkeyRound round(seed);
    round.oddReplies = options.oddReplies;
    // The name holds only the seed, so another run with the same seed and folder writes to the
    // same picture path.
    if (!options.out.empty()) round.picture = fmt::format("{}/{}.png", options.out, seed);
    if (options.verbose) round.monkey.onAction = [](const std::string& action) { vexa::log::info("{}", action); };
    try {
        round.play(actions);
    } catch (const vexa::Error& error) {
        ++tally.failures;
        fmt::print(stderr, "FAILED: seed {} {}\n", seed, error.what());
    }
    // Reached after a failure too, so a failed round still adds the launches, drops, screens and
    // taps it got to.
    tally.launches += round.launches;
    tally.drops += round.drops;
    // Indexing creates the entry even when the screen was not seen, so an unreached screen is
    // listed with 0 instead of being left out. However often it was seen, a round adds at most 1.
    for (const auto& [screen, seen] : round.monkey.screens) tally.screens[screen] += seen ? 1 : 0;
    for (const auto& [control, taps] : round.monkey.taps) tally.controls.insert(control);
}

void report(const Options& options, const Tally& tally) {
    fmt::print("Rounds in which each screen was reached:\n");
    for (const auto& [screen, rounds] : tally.screens) fmt::print("{:6} {}\n", rounds, screen);
    if (options.verbose) fmt::print("Controls tapped:\n{}\n", fmt::join(tally.controls, "\n"));
    fmt::print("{} actions, {} kinds of control, {} launches, {} dropped links, {} failed rounds\n", options.actions,
               tally.controls.size(), tally.launches, tally.drops, tally.failures);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app(
        "Taps, drags, types and presses back all over the game, on a link that is delayed, split and dropped. It fails "
        "if a callback throws or the lobby cannot be reached. Every 1000 actions a new round starts with the next "
        "seed.",
        "vexa-monkey");
    // A mistyped option prints the whole help, not just a short error.
    app.failure_message(CLI::FailureMessage::help);
    app.add_option("--seed", options.seed, "The seed of the first round")->capture_default_str();
    app.add_option("--actions", options.actions, "How many in all")->capture_default_str()->check(CLI::PositiveNumber);
    app.add_option("--out", options.out, "Also draw, and keep each round's last picture in this folder");
    app.add_flag("--odd-replies", options.oddReplies, "Give some replies absent, empty or extreme fields");
    app.add_flag("--verbose", options.verbose, "Print every action and the game's log");
    CLI11_PARSE(app, argc, argv);

    return vexa::runProgram("vexa-monkey", [&] {
        if (!options.out.empty()) std::filesystem::create_directories(options.out);
        vexa::log::open("", options.verbose);
        Tally tally;
        std::uint64_t seed = options.seed;
        // With a usual length of 1000, 2500 actions from seed 1 become rounds of 1000, 1000 and
        // 500 with seeds 1, 2 and 3. No round is longer than the usual length, so passing a
        // printed seed and action count back in plays just that round.
        for (int left = options.actions; left > 0; left -= MonkeyRound::usualLength)
            playRound(options, seed++, std::min(left, MonkeyRound::usualLength), tally);
        report(options, tally);
        return tally.failures == 0 ? 0 : 1;
    });
}
