// Speed, memory and the checksum of one large battle.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <numeric>

#include "commands/Commands.h"
#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"
#include "harness/FightHarness.h"
#include "harness/Ranks.h"

namespace vexa::bench {
namespace {

double residentMegabytes() {
    double allPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[std::size_t(share * double(values.size() - 1))];
}

// Each frame's length in milliseconds.
std::vector<double> fightTimed(FightHarness& harness, Window* window) {
    using Time = std::chrono::steady_clock;
    std::vector<double> frames;
    for (bool going = true; going;) {
        const auto start = Time::now();
        going = harness.step();
        if (window) {
            window->draw();
            window->present();
        }
        frames.push_back(std::chrono::duration<double, std::milli>(Time::now() - start).count());
    }
    return frames;
}

}  // namespace

void battle(const BattleOptions& options, Format format) {
    std::optional<Window> window;
    if (options.draw) window.emplace(Window::Options{.offscreen = true});
    FightHarness harness;
    Fight fight = mixedFight(harness.levels(), options.units, options.seed);
    fight.maxSeconds = options.seconds;
    fight.field = options.field;

    for (int round = 0; round < options.repeat; ++round) {
        harness.place(fight);
        if (window) window->draw();  // A battlefield is baked when first drawn, which a player sees in the set-up.
        harness.begin();
        const std::clock_t cpuAtStart = std::clock();
        const std::vector<double> frames = fightTimed(harness, window ? &*window : nullptr);
        const double cpuSeconds = double(std::clock() - cpuAtStart) / CLOCKS_PER_SEC;
        const FightReport report = harness.report();
        Row()
            .add("units", options.units)
            .add("game_seconds", report.gameSeconds)
            .add("wall_seconds", std::reduce(frames.begin(), frames.end()) / 1000)
            .add("cpu_seconds", cpuSeconds)
            .add("result", report.result ? enumName(*report.result) : "Unfinished")
            .add("deaths", report.blue.deaths + report.red.deaths)
            .add("checksum", fmt::format("{:016x}", report.checksum))
            .add("frame_ms_p50", percentile(frames, 0.5))
            .add("frame_ms_p99", percentile(frames, 0.99))
            .add("rss_mb", residentMegabytes())
            .print(format);
    }
}

}  // namespace vexa::bench
