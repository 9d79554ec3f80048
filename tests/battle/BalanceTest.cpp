// A quick sample of what `vexa-bench balance` and `vexa-bench levels` check in full.
#include <algorithm>
#include <span>

#include "battle/StagedBattle.h"
#include "harness/Challenger.h"
#include "harness/Collection.h"
#include "harness/Ranks.h"

namespace vexa {
namespace {

using enum Army;
using Balance = StagedBattle;

// The expected winner of each pair fights as Blue, so a Win in the report means that the counter
// holds.
TEST_F(Balance, TheMainCountersHoldAtEqualGold) {
    constexpr int gold = 1600;
    const std::pair<Army, Army> counters[] = {{SpearMan, Knight},  {Knight, Catapult}, {AK47, SpearMan},
                                              {ShieldMan, Archer}, {Ballista, Giant},  {Giant, ShieldMan}};
    Level_Manager& catalogue = harness.levels();
    // Buys as many units of one kind as the gold allows. The division drops the remainder: at a
    // price of 150, 1600 gold gives 10 units and leaves 100 unspent, so the two armies can differ
    // slightly in value.
    const auto army = [&](Army kind) {
        return std::vector<Recruit>(gold / catalogue.getArmyInspector(kind)->price, {kind});
    };
    for (const auto& [winner, loser] : counters) {
        Fight fight;
        drawUp(fight, catalogue, Side::Blue, army(winner), 16);
        drawUp(fight, catalogue, Side::Red, army(loser), 16);
        EXPECT_EQ(harness.run(fight).result, BattleResult::Win) << enumName(winner) << " against " << enumName(loser);
    }
}

TEST_F(Balance, LevelRewardsAloneKeepThePlayersCardsNearTheEnemys) {
    for (const LevelValues& level : harness.levels().LevelsValues) {
        const std::vector<Recruit> cards = Collection(harness.levels(), level.Id).cards();
        // max needs at least one enemy in the set-up, as the maximum of an empty range is
        // undefined.
        const int enemy = std::ranges::max(level.ArmySetUp, {}, &LevelsArmyValues::statsLvL).statsLvL;
        const auto near = std::ranges::count_if(cards, [&](const Recruit& card) { return card.level >= enemy - 3; });
        // Doubling the count avoids rounding a halved size: of 7 cards 4 must be near, since 4 * 2
        // reaches 7 and 3 * 2 does not.
        EXPECT_GE(near * 2, std::ssize(cards)) << level.Name;
    }
}

TEST_F(Balance, ReferenceArmiesKeepToTheBudgetsAndThePlacementArea) {
    for (const LevelValues& level : harness.levels().LevelsValues) {
        SCOPED_TRACE(level.Name);
        const Challenger challenger(harness.levels(), level.Id);
        for (int plan = 0; plan < Challenger::planCount; ++plan) {
            const std::vector<Placement> units = challenger.planned(plan).units;
            int gold = 0;
            // A plan lists the level's own army first. Skipping that many units leaves the ones
            // the challenger adds, which are what counts against the gold, the army size and the
            // placement area.
            for (const auto& [recruit, place] : std::span(units).subspan(level.ArmySetUp.size())) {
                gold += harness.levels().getArmyInspector(recruit.kind)->price;
                ASSERT_TRUE(place.x < 0 && place.x >= -50 && std::abs(place.y) <= 30) << place.x << " " << place.y;
            }
            EXPECT_LE(gold, level.availableGold);
            EXPECT_LE(units.size() - level.ArmySetUp.size(), level.availableArmy);
        }
    }
}

TEST_F(Balance, APlanWinsWhereCarelessnessLoses) {
    for (const int id : {12, 30, 70}) {
        const Challenger challenger(harness.levels(), id);
        bool won = false;
        for (int plan = 0; plan < Challenger::planCount && !won; ++plan) {
            won = harness.run(challenger.planned(plan)).result == BattleResult::Win;
        }
        EXPECT_TRUE(won) << id;
        // The lead is summed over three attempts, so a single careless success is tolerated if the
        // others lose by more in total.
        float carelessLead = 0;
        for (int attempt = 0; attempt < 3; ++attempt)
            carelessLead += harness.run(challenger.careless(attempt)).blueLead();
        EXPECT_LT(carelessLead, 0) << id;
    }
}

}  // namespace
}  // namespace vexa
