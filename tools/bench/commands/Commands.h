// The sub-commands of vexa-bench. Each prints its rows; main.cpp parses their options, and makes a fresh engine for all
// but `screens`.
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

struct ScreensOptions {
    std::vector<std::string> parts;  // None for all.
    bool window = false;
};
/// False if a part failed.
bool screens(const ScreensOptions& options, Format format);

/// False if a kind dealt no damage or a fight did not end.
bool kinds(Format format);

struct SidesOptions {
    int units = 60;
    int fights = 100;
};
void sides(const SidesOptions& options, int jobs, Format format);

struct BalanceOptions {
    std::vector<int> levels{1, 5};  // Before and after the second skills open.
    bool everyFight = false;
};
/// False if a kind wins too seldom or too often.
bool balance(const BalanceOptions& options, int jobs, Format format);

struct LevelsOptions {
    std::vector<int> ids;  // None for all.
};
/// False if the reference army loses a level.
bool levels(const LevelsOptions& options, int jobs, Format format);

}  // namespace vexa::bench
