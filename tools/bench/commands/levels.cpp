// Plays the campaign. The reference army is the best of a few plans, as found by a player who tries again.
#include <algorithm>

#include "commands/Commands.h"
#include "commands/Parallel.h"
#include "engine/core/Error.h"
#include "harness/Challenger.h"
#include "harness/FightHarness.h"
#include "setup/Level_Manager.h"

namespace vexa::bench {
namespace {

// Also the divisor that turns the careless sums into averages.
constexpr int carelessAttempts = 3;

// Has to stay trivially copyable, as `inParallel` passes it between processes as bytes. The best
// plan is kept as a number, from which `levels` builds the army again.
struct Outcome {
    int bestPlan = 0;
    FightReport best;
    int plansWon = 0, carelessWon = 0;
    float carelessLead = 0;
};

bool won(const FightReport& report) {
    return report.result == BattleResult::Win;
}

int starsOf(const FightReport& report) {
    // A fight that was not won gets no stars, however much of the army survives.
    return won(report) ? Level_Manager::starsFor(report.blue.goldAlive, report.blue.gold) : 0;
}

Outcome play(FightHarness& harness, int levelId) {
    const Challenger challenger(harness.levels(), levelId);
    // Pairs compare their first parts first, so the lead only decides between equal stars: 2 stars
    // with a lead of 0.1 beat 1 star with 0.9.
    const auto merit = [](const FightReport& report) { return std::pair(starsOf(report), report.blueLead()); };
    Outcome outcome;
    for (int plan = 0; plan < Challenger::planCount; ++plan) {
        const FightReport report = harness.run(challenger.planned(plan));
        outcome.plansWon += won(report);
        // Plan 0 is taken unconditionally, since no fight is stored yet. After that a plan must be
        // strictly better, so the earliest of equals stays.
        if (plan > 0 && merit(report) <= merit(outcome.best)) continue;
        outcome.best = report;
        outcome.bestPlan = plan;
    }
    for (int attempt = 0; attempt < carelessAttempts; ++attempt) {
        const FightReport report = harness.run(challenger.careless(attempt));
        outcome.carelessWon += won(report);
        // Adds a third of each lead, which leaves the mean after three attempts.
        outcome.carelessLead += report.blueLead() / carelessAttempts;
    }
    return outcome;
}

// "8xGuard@2,6xArcher@1"
std::string blueArmyOf(const Fight& fight) {
    // Ordered by kind and then level, so the text does not depend on the order of the units.
    std::map<std::pair<Army, int>, int> counts;
    for (const auto& [recruit, place] : fight.units) {
        // The fight lists both sides together; only units at a negative x count as blue's.
        if (place.x < 0) ++counts[{recruit.kind, recruit.level}];
    }
    std::string text;
    for (const auto& [card, count] : counts) {
        text += fmt::format("{}{}x{}@{}", text.empty() ? "" : ",", count, enumName(card.first), card.second);
    }
    return text;
}

}  // namespace

bool levels(const LevelsOptions& options, int jobs, Format format) {
    FightHarness harness;
    const std::vector<LevelValues>& table = harness.levels().LevelsValues;
    std::vector<int> ids = options.ids;
    // With no ids given, the whole table is played in its own order.
    if (ids.empty()) std::ranges::transform(table, std::back_inserter(ids), &LevelValues::Id);
    for (const int id : ids) {
        // Ids count from 1 and later index the table as `id - 1`. Checking them here stops a wrong
        // one before any fight is run: with 40 levels, 0 and 41 are refused.
        if (id < 1 || id > std::ssize(table)) throw Error(fmt::format("there is no level {}", id));
    }

    const auto outcomes = inParallel(jobs, ids.size(), [&](std::size_t i) { return play(harness, ids[i]); });
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const Outcome& outcome = outcomes[i];
        // "plans_won" and "careless_won" are shares from 0 to 1: two careless wins out of three
        // print as 0.667. The army comes from planning the level anew with the number of the best
        // plan.
        Row()
            .add("level", ids[i])
            .add("won", won(outcome.best))
            .add("stars", starsOf(outcome.best))
            .add("lead", outcome.best.blueLead())
            .add("plans_won", float(outcome.plansWon) / float(Challenger::planCount))
            .add("careless_won", float(outcome.carelessWon) / carelessAttempts)
            .add("careless_lead", outcome.carelessLead)
            .add("gold", table[ids[i] - 1].availableGold)
            .add("enemy_gold", outcome.best.red.gold)
            .add("game_seconds", outcome.best.gameSeconds)
            .add("army", blueArmyOf(Challenger(harness.levels(), ids[i]).planned(outcome.bestPlan)))
            .print(format);
    }
    // Only the best plan of each level has to win; lost plans and careless attempts do not count.
    return std::ranges::all_of(outcomes, won, &Outcome::best);
}

}  // namespace vexa::bench
