// The clocks and gauges of the commands that measure speed.
#pragma once

#include <vector>

#include "commands/Row.h"

namespace vexa::bench {

/// Of a steady clock that all processes share.
double wallMilliseconds();
/// The processor time of the calling thread, which other programs on the machine hardly disturb.
double threadMilliseconds();
double residentMegabytes();

/// Adds the median and the 99th percentile of the frames' lengths.
Row& addFrameTimes(Row& row, std::vector<double> milliseconds);

}  // namespace vexa::bench
