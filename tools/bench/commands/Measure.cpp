/*
 * Reads the system's clocks and the process's memory use, and condenses a list of frame times into
 * two percentiles.
 */
#include "commands/Measure.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>

namespace vexa::bench {
namespace {

double millisecondsOf(clockid_t clock) {
    // 2 s and 500,000,000 ns come out as 2500.
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

}  // namespace

double wallMilliseconds() {
    return millisecondsOf(CLOCK_MONOTONIC);
}

double threadMilliseconds() {
    return millisecondsOf(CLOCK_THREAD_CPUTIME_ID);
}

double residentMegabytes() {
    // The file counts in pages, so 25,600 resident pages of 4096 bytes make 100 MB.
    double allPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

Row& addFrameTimes(Row& row, std::vector<double> milliseconds) {
    std::ranges::sort(milliseconds);
    // Picks a measured value without interpolating: of 200 frames, the share 0.99 takes index 197.
    // The list must not be empty, or `at` throws.
    const auto percentile = [&](double share) {
        return milliseconds.at(std::size_t(share * double(milliseconds.size() - 1)));
    };
    return row.add("frame_ms_p50", percentile(0.5)).add("frame_ms_p99", percentile(0.99));
}

}  // namespace vexa::bench
