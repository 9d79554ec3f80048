// Speed, memory and the checksum of one large battle.
#include <ctime>
#include <numeric>

#include "commands/Commands.h"
#include "commands/Measure.h"
#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"
#include "harness/FightHarness.h"
#include "harness/Ranks.h"

namespace vexa::bench {
namespace {

// Each frame's length in milliseconds.
std::vector<double> fightTimed(FightHarness& harness, Window* window) {
    std::vector<double> frames;
    for (bool going = true; going;) {
        // The measured span covers the simulation step and, with a window, drawing and presenting
        // too.
        const double start = wallMilliseconds();
        going = harness.step();
        if (window) {
            window->draw();
            window->present();
        }
        // The last step's frame is added as well, before the loop ends, so the list has at least
        // one entry, as `addFrameTimes` requires.
        frames.push_back(wallMilliseconds() - start);
    }
    return frames;
}

}  // namespace

void battle(const BattleOptions& options, Format format) {
    // Stays empty unless drawing is asked for. The window and the harness serve all the repeats.
    std::optional<Window> window;
    if (options.draw) window.emplace(Window::Options{.offscreen = true});
    FightHarness harness;
    Fight fight = mixedFight(harness.levels(), options.units, options.seed);
    fight.maxSeconds = options.seconds;
    fight.field = options.field;

    for (int round = 0; round < options.repeat; ++round) {
        // Each round sets up the same fight with the same seed, so the rows of one run can be
        // compared.
        harness.place(fight);
        if (window) window->draw();  // A battlefield is baked when first drawn, which a player sees in the set-up.
        harness.begin();
        // Counts the processor time of the whole process, all threads together, so it can exceed
        // the wall time. It starts after the set-up and the first draw, which are thus left out.
        const std::clock_t cpuAtStart = std::clock();
        const std::vector<double> frames = fightTimed(harness, window ? &*window : nullptr);
        const double cpuSeconds = double(std::clock() - cpuAtStart) / CLOCKS_PER_SEC;
        const FightReport report = harness.report();
        Row row;
        // The wall time is the sum of the frame times: 30,000 frames of 2 ms make 60 seconds.
        row.add("units", options.units)
            .add("game_seconds", report.gameSeconds)
            .add("wall_seconds", std::reduce(frames.begin(), frames.end()) / 1000)
            .add("cpu_seconds", cpuSeconds)
            .add("result", report.result ? enumName(*report.result) : "Unfinished")
            .add("deaths", report.blue.deaths + report.red.deaths)
            .add("checksum", fmt::format("{:016x}", report.checksum));
        // Takes its own copy of the times to sort. The memory is read after the fight and includes
        // what earlier rounds still hold.
        addFrameTimes(row, frames).add("rss_mb", residentMegabytes()).print(format);
    }
}

}  // namespace vexa::bench
