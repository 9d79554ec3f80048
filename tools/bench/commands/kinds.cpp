// Shows that every kind works: alone against a few men, at the first and the last card level.
#include "commands/Commands.h"
#include "harness/FightHarness.h"
#include "harness/Ranks.h"
#include "setup/Level_Manager.h"

namespace vexa::bench {

bool kinds(Format format) {
    constexpr int opponents = 3;
    constexpr float front = 18;
    FightHarness harness;
    bool allWork = true;
    for (const ArmyInspector& kind : harness.levels().Armys) {
        // Both levels are fought and printed separately, so a kind gives two rows.
        for (const int level : {1, maxCardLevel}) {
            Fight fight{.maxSeconds = 180};
            drawUp(fight, harness.levels(), Side::Blue, {{kind.army, level}}, front);
            // Default recruits, so each kind faces the same three opponents.
            drawUp(fight, harness.levels(), Side::Red, std::vector<Recruit>(opponents), front);
            const FightReport report = harness.run(fight);
            // What red suffered is what the lone unit dealt. The fight must also end within its
            // 180 seconds, but it need not be won. After a failure the remaining kinds are still
            // tried.
            allWork &= report.result && report.red.damageTaken > 0;
            Row()
                .add("kind", kind.id)
                .add("level", level)
                .add("damage_dealt", report.red.damageTaken)
                .add("kills", report.red.deaths)
                .add("game_seconds", report.gameSeconds)
                .add("ended", report.result.has_value())
                .print(format);
        }
    }
    return allWork;
}

}  // namespace vexa::bench
