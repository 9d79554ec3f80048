// Shows that neither colour has an advantage: an army fights its mirror image, many times over.
#include <algorithm>

#include "commands/Commands.h"
#include "commands/Parallel.h"
#include "harness/FightHarness.h"
#include "harness/Ranks.h"

namespace vexa::bench {

void sides(const SidesOptions& options, int jobs, Format format) {
    FightHarness harness;
    // Seed and battlefield follow from the index alone: fight 0 has seed 1 in the forest, fight 1
    // has seed 2 on the next field.
    const std::vector<FightReport> reports = inParallel(jobs, options.fights, [&](std::size_t i) {
        Fight fight = mirroredFight(harness.levels(), options.units, i + 1);
        fight.field = battlefieldInTurn(i);
        return harness.run(fight);
    });
    // A fight that ran out of time has no result, so the two counts may add up to less than
    // `fights`.
    const auto count = [&](BattleResult result) { return std::ranges::count(reports, result, &FightReport::result); };
    float lead = 0;
    // The mean lead, above 0 where blue kept the larger share of its strength.
    for (const FightReport& report : reports) lead += report.blueLead() / float(reports.size());
    Row()
        .add("units", options.units)
        .add("fights", options.fights)
        .add("blue_wins", count(BattleResult::Win))
        .add("red_wins", count(BattleResult::Defeat))
        .add("blue_lead", lead)
        .print(format);
}

}  // namespace vexa::bench
