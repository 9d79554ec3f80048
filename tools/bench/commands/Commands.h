// The sub-commands of vexa-bench. Each runs in a fresh engine and prints its rows; main.cpp parses their options.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "commands/Row.h"
#include "data/records/LevelDesign.h"

namespace vexa::bench {

struct BattleOptions {
    int units = 200;
    std::uint64_t seed = 1;
    float seconds = 600;
    bool draw = false;
    int repeat = 1;
    LevelDesign field = LevelDesign::Forest;
};
void battle(const BattleOptions& options, Format format);

/// False if a kind dealt no damage or a fight did not end.
bool kinds(Format format);

}  // namespace vexa::bench
