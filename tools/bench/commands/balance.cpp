// Every kind against every other at equal gold, once for each card level asked for.
#include <algorithm>
#include <cmath>

#include "commands/Commands.h"
#include "commands/Parallel.h"
#include "harness/FightHarness.h"
#include "harness/Ranks.h"
#include "setup/Level_Manager.h"

namespace vexa::bench {
namespace {

// A win rate outside these bounds makes `balance` return false.
constexpr float lowestWinRate = 0.2f, highestWinRate = 0.8f;
// Up to the budget of an online match.
constexpr int leastGold = 1800, mostGold = 3000;
constexpr float front = 16, longestFight = 180;
// The most names that "beats" or "loses_to" can list.
constexpr std::size_t namedOpponents = 3;

struct Duel {
    std::size_t blue, red;  // In the catalogue.
    int level;
};

// One kind's sums against one opponent over the levels. The opponent's record mirrors it: the
// points of both add up to the number of levels, and the leads are opposite.
struct Record {
    float points = 0;  // A half for a draw.
    float lead = 0;
};

// The army sizes whose prices come closest to each other.
std::pair<int, int> equalNumbers(int bluePrice, int redPrice) {
    // The budgets tried are multiples of the dearer price, so that side spends them exactly and
    // only the cheaper side's number is rounded.
    const int dearer = std::max(bluePrice, redPrice);
    const auto sizesFor = [&](int gold) {
        // Adding half a price rounds to the nearest number: 1800 gold at 70 each buys 26, not 25.
        return std::pair((gold + bluePrice / 2) / bluePrice, (gold + redPrice / 2) / redPrice);
    };
    const auto gap = [&](std::pair<int, int> sizes) {
        return std::abs(sizes.first * bluePrice - sizes.second * redPrice);
    };
    // Rounds the least budget up to a multiple: a dearer price of 700 starts at 2100. The first
    // sizes are worked out before the loop, so there is an answer even if that budget is above the
    // limit.
    int gold = (leastGold + dearer - 1) / dearer * dearer;
    std::pair best = sizesFor(gold);
    // On a tie `min` keeps its first argument, so the smaller armies stay. For prices of 700 and
    // 400, 3 against 5 leaves a gap of 100 at 2100 gold, and 4 against 7 leaves none at 2800.
    for (; gold <= mostGold; gold += dearer) best = std::ranges::min(best, sizesFor(gold), {}, gap);
    return best;
}

FightReport fightOut(FightHarness& harness, const Duel& duel, std::size_t number) {
    const ArmyInspector &blue = harness.levels().Armys[duel.blue], &red = harness.levels().Armys[duel.red];
    const auto [blueSize, redSize] = equalNumbers(blue.price, red.price);
    // The seed follows from the duel's place in the list and not from the process that plays it,
    // so it does not vary with the number of jobs.
    Fight fight{.seed = number + 1, .maxSeconds = longestFight};
    drawUp(fight, harness.levels(), Side::Blue, std::vector<Recruit>(blueSize, {blue.army, duel.level}), front);
    drawUp(fight, harness.levels(), Side::Red, std::vector<Recruit>(redSize, {red.army, duel.level}), front);
    return harness.run(fight);
}

// Each kind has each colour equally often.
std::vector<Duel> allDuels(std::size_t kinds, const std::vector<int>& levels) {
    std::vector<Duel> duels;
    for (std::size_t round = 0; round < levels.size(); ++round) {
        for (std::size_t a = 0; a < kinds; ++a) {
            for (std::size_t b = 0; b < a; ++b) {
                // An odd sum makes `a` blue. In the first round kind 2 is blue against 1 and red
                // against 0; the next round turns both about. As `b` stays below `a`, a pair meets
                // once a round and no kind meets itself.
                duels.push_back((a + b + round) % 2 ? Duel{a, b, levels[round]} : Duel{b, a, levels[round]});
            }
        }
    }
    return duels;
}

float bluePoints(const FightReport& report) {
    // An unfinished fight has no result, equals neither value and so counts as a draw.
    return report.result == BattleResult::Win ? 1 : report.result == BattleResult::Defeat ? 0 : 0.5f;
}

// The opponents against which `sign` times the lead is largest.
std::string clearest(const std::vector<ArmyInspector>& kinds, const std::vector<Record>& against, float sign) {
    // A multimap, because kinds with equal leads must all keep their place.
    std::multimap<float, std::string_view, std::greater<>> byLead;
    for (std::size_t i = 0; i < kinds.size(); ++i) byLead.emplace(sign * against[i].lead, kinds[i].id);
    std::string names;
    auto entry = byLead.begin();
    // A kind's record against itself keeps a lead of 0, so the walk stops there at the latest. It
    // cannot run past the end of the map, and the kind never names itself.
    for (std::size_t i = 0; i < namedOpponents && entry->first > 0; ++i, ++entry) {
        names += fmt::format("{}{}", i ? "," : "", entry->second);
    }
    return names;
}

Row duelRow(const std::vector<ArmyInspector>& kinds, const Duel& duel, const FightReport& report) {
    return Row()
        .add("blue", kinds[duel.blue].id)
        .add("red", kinds[duel.red].id)
        .add("level", duel.level)
        .add("result", report.result ? enumName(*report.result) : "Unfinished")
        .add("blue_lead", report.blueLead())
        .add("game_seconds", report.gameSeconds);
}

}  // namespace

bool balance(const BalanceOptions& options, int jobs, Format format) {
    FightHarness harness;
    const std::vector<ArmyInspector>& kinds = harness.levels().Armys;
    const std::vector<Duel> duels = allDuels(kinds.size(), options.levels);
    // The harness exists before the work is shared out, so each process plays on its own copy of
    // it. The reports come back in the order of the duels.
    const auto reports = inParallel(jobs, duels.size(), [&](std::size_t i) { return fightOut(harness, duels[i], i); });

    // The first index is the kind whose record it is, the second its opponent.
    std::vector records(kinds.size(), std::vector<Record>(kinds.size()));
    for (std::size_t i = 0; i < duels.size(); ++i) {
        Record &blue = records[duels[i].blue][duels[i].red], &red = records[duels[i].red][duels[i].blue];
        blue.points += bluePoints(reports[i]);
        red.points += 1 - bluePoints(reports[i]);
        blue.lead += reports[i].blueLead();
        red.lead -= reports[i].blueLead();
        if (options.everyFight) duelRow(kinds, duels[i], reports[i]).print(format);
    }

    bool balanced = true;
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        float points = 0;
        for (const Record& record : records[kind]) points += record.points;
        // A kind meets each other kind once per level: with 10 kinds and 2 levels that is 18
        // fights, so 9 points give 0.5.
        const float winRate = points / float((kinds.size() - 1) * options.levels.size());
        // One kind out of bounds settles the outcome, but the rows of the others are still
        // printed.
        balanced &= winRate >= lowestWinRate && winRate <= highestWinRate;
        Row()
            .add("kind", kinds[kind].id)
            .add("win_rate", winRate)
            .add("beats", clearest(kinds, records[kind], 1))
            .add("loses_to", clearest(kinds, records[kind], -1))
            .print(format);
    }
    return balanced;
}

}  // namespace vexa::bench
