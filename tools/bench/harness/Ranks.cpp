/*
 * Chooses armies and gives each unit a place on its half of the field. Armies are drawn at random
 * with a seed, sorted by reach, and laid out rank by rank in a frame that knows only the distance
 * from the front. `drawUp` then tightens that layout to fit and flips it for blue. The order of
 * the recruits is the order of the places, so sorting must come first.
 */
#include "harness/Ranks.h"

#include <algorithm>
#include <cmath>

#include "battle/unit/BotMovement.h"
#include "engine/core/Random.h"
#include "engine/nav/PathAgent.h"
#include "setup/Level_Manager.h"

namespace vexa {
namespace {

constexpr float fieldDepth = 50, fieldWidth = 60;
constexpr float mixedFront = 8;

// Each rank is as deep as its largest unit and centred on z = 0. The places' x is the distance from the front.
std::vector<Vec2> layOut(const std::vector<float>& diameters, float gap, float width) {
    // With diameters 2, 2 and 4, a gap of 1 and a width of 6, the first rank holds two units at x
    // 1.5 and z -1.5 and 1.5, and the third stands behind them at x 5.5 and z 0.
    std::vector<Vec2> places;
    float depth = 0;
    while (places.size() < diameters.size()) {
        const std::size_t first = places.size();
        float used = 0, deepest = 0;
        // A rank takes its first unit even if that is wider than the rank, or the outer loop would
        // never end.
        do {
            const float room = diameters[places.size()] + gap;
            places.emplace_back(0, used + room / 2);
            used += room;
            deepest = std::max(deepest, room);
        } while (places.size() < diameters.size() && used + diameters[places.size()] + gap <= width);
        for (std::size_t i = first; i < places.size(); ++i) places[i] += Vec2(depth + deepest / 2, -used / 2);
        depth += deepest;
    }
    return places;
}

std::vector<Recruit> mixedArmy(Level_Manager& catalogue, int count, Random& random) {
    std::vector<float> weightsSoFar;
    float total = 0;
    // Running totals of 1 / price. Prices of 10 and 20 give 0.1 and 0.15, so the cheaper kind is
    // drawn two times in three.
    for (const ArmyInspector& kind : catalogue.Armys) weightsSoFar.push_back(total += 1 / float(kind.price));

    std::vector<Recruit> army;
    for (int i = 0; i < count; ++i) {
        const auto drawn = std::ranges::lower_bound(weightsSoFar, random.range(0.0f, total));
        army.push_back({catalogue.Armys[drawn - weightsSoFar.begin()].army, random.range(1, maxCardLevel + 1)});
    }
    putShortReachFirst(army, catalogue);
    return army;
}

}  // namespace

float bodyRadius(Level_Manager& catalogue, Army kind) {
    const GameObject& unit = *catalogue.getArmyInspector(kind)->GO;
    // The agent's radius is unscaled, so the template's scale is applied here.
    return unit.require<PathAgent>().radius * unit.localScale().x;
}

void putShortReachFirst(std::vector<Recruit>& army, Level_Manager& catalogue) {
    std::ranges::stable_sort(army, {}, [&](const Recruit& recruit) {
        return catalogue.getArmyInspector(recruit.kind)->GO->require<BotMovement>().hitDistance;
    });
}

void drawUp(Fight& fight, Level_Manager& catalogue, Side side, const std::vector<Recruit>& army, float front,
            RankStyle style) {
    if (army.empty()) return;
    const float elbowRoom = style.elbowRoom;
    std::vector<float> diameters;
    float frontage = 0;
    for (const Recruit& recruit : army) {
        diameters.push_back(2 * bodyRadius(catalogue, recruit.kind));
        frontage += diameters.back() + elbowRoom;
    }
    // Sixteen units that need 2 each have a frontage of 32 and get a width of 16: two ranks of
    // eight, 4 deep.
    const float width = style.width.value_or(std::min(fieldWidth, 2 * frontage / std::sqrt(float(army.size()))));
    std::vector<Vec2> places = layOut(diameters, elbowRoom, width);
    // Closes the gaps by an eighth at a time, down to an eighth of the elbow room. The last place
    // is in the rearmost rank, so it alone tells whether the army fits.
    for (float gap = elbowRoom; gap > 0 && front + places.back().x > fieldDepth; gap -= elbowRoom / 8) {
        places = layOut(diameters, gap, width);
    }
    // The last resort moves the ranks together, even into each other: from a front of 8, a last
    // rank 60 deep is scaled by 0.7 to stand at 50.
    const float squeeze = std::min(1.0f, (fieldDepth - front) / places.back().x);
    for (std::size_t i = 0; i < army.size(); ++i) {
        const float x = front + places[i].x * squeeze;
        fight.units.push_back({army[i], {side == Side::Blue ? -x : x, places[i].y}});
    }
}

Fight mixedFight(Level_Manager& catalogue, int units, std::uint64_t seed) {
    Fight fight{.seed = seed};
    Random random(seed);
    // Both armies draw from one generator, so their order is part of what the seed decides. An odd
    // unit goes to blue.
    drawUp(fight, catalogue, Side::Blue, mixedArmy(catalogue, (units + 1) / 2, random), mixedFront);
    drawUp(fight, catalogue, Side::Red, mixedArmy(catalogue, units / 2, random), mixedFront);
    return fight;
}

Fight mirroredFight(Level_Manager& catalogue, int units, std::uint64_t seed) {
    constexpr float handsBreadth = 0.1f;
    Fight fight{.seed = seed};
    Random random(seed);
    // An odd unit is left out: 201 makes two armies of 100.
    const std::vector<Recruit> army = mixedArmy(catalogue, units / 2, random);
    for (const Side side : {Side::Blue, Side::Red}) drawUp(fight, catalogue, side, army, mixedFront);
    // Each unit gets its own nudge, towards or away from the enemy only, so the sides are close to
    // a mirror image but not exact.
    for (Placement& unit : fight.units) unit.place.x += random.range(-handsBreadth, handsBreadth);
    return fight;
}

}  // namespace vexa
