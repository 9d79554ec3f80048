/*
 * Turns one campaign level into fights between its fixed enemy and an army bought with the level's
 * gold. The constructor sorts the player's cards from best to worst, and the plans pick by rank in
 * that order. Both kinds of fight begin as the enemy alone and then gain blue units at the end of
 * the same list, which the later steps rely on to find the last unit placed and to keep clear of
 * the others. The level is held by reference, so the catalogue must outlive the object.
 */
#include "harness/Challenger.h"

#include <algorithm>

#include "battle/movement/ChargingMovement.h"
#include "battle/unit/AllReferencesManager.h"
#include "battle/unit/BotMovement.h"
#include "engine/core/Random.h"
#include "engine/nav/PathAgent.h"
#include "harness/Collection.h"
#include "harness/Ranks.h"
#include "setup/Level_Manager.h"

namespace vexa {
namespace {

constexpr float longestFight = 180;
// Distances from the centre line, except for the gap, which lies between the last rank of the
// first line and the front of the second.
constexpr float plannedFront = 14, gapBetweenLines = 3, deepestSecondLine = 44;
constexpr RankStyle closeOrder{.width = 44}, openOrder{.width = 48, .elbowRoom = 4};
// Where a careless player taps.
constexpr Vec2 nearCorner{-4, -22}, farCorner{-48, 22};
// After this many blocked taps the unit is given up: its gold stays, but its turn is used.
constexpr int tapsForOneUnit = 100;

enum class Arm { Infantry, Cavalry, Shooters, Machines };

struct Corps {
    Arm arm;
    float share;  // Of the gold.
    int choice;   // 0 for the arm's best card, 1 for the next.
};

using enum Arm;
// The shares of each plan add up to 1, because `planned` subtracts them one by one to learn how
// much gold to hold back. A choice beyond the arm's cards wraps around: choice 3 of two cards
// takes the second.
const std::vector<Corps> plans[] = {
    {{Infantry, 0.5f, 0}, {Shooters, 0.5f, 0}},
    {{Infantry, 0.3f, 1}, {Shooters, 0.7f, 1}},
    {{Infantry, 0.4f, 2}, {Shooters, 0.6f, 2}},
    {{Infantry, 0.2f, 3}, {Infantry, 0.2f, 4}, {Shooters, 0.3f, 3}, {Shooters, 0.3f, 4}},
    {{Infantry, 0.2f, 0}, {Cavalry, 0.2f, 0}, {Shooters, 0.2f, 0}, {Shooters, 0.2f, 1}, {Machines, 0.2f, 1}},
    {{Infantry, 0.5f, 2}, {Machines, 0.5f, 0}},
    {{Infantry, 0.4f, 0}, {Machines, 0.6f, 2}},
    {{Infantry, 0.4f, 1}, {Shooters, 0.3f, 2}, {Machines, 0.3f, 1}},
    {{Infantry, 0.3f, 0}, {Shooters, 0.4f, 1}, {Machines, 0.3f, 3}},
    {{Cavalry, 0.4f, 1}, {Shooters, 0.6f, 0}},
    {{Cavalry, 0.4f, 2}, {Shooters, 0.3f, 1}, {Machines, 0.3f, 0}},
    {{Infantry, 0.5f, 0}, {Infantry, 0.5f, 1}},
    {{Cavalry, 0.6f, 0}, {Cavalry, 0.4f, 1}},
};

// The order of the tests decides: whatever charges is cavalry, even if it is also a machine or
// fights hand to hand.
Arm armOf(const GameObject& unit) {
    if (unit.get<ChargingMovement>()) return Cavalry;
    if (unit.require<AllReferencesManager>().isMachine) return Machines;
    return unit.require<BotMovement>().isMelee ? Infantry : Shooters;
}

}  // namespace

const int Challenger::planCount = std::size(plans);

// Ids count from 1, so level 1 is entry 0.
Challenger::Challenger(Level_Manager& catalogue, int levelId)
    : catalogue_(catalogue),
      level_(catalogue.LevelsValues.at(levelId - 1)),
      cards_(Collection(catalogue, levelId).cards()) {
    catalogue.gameMode = GameMode::Levels;
    // Best is a card dear enough to spend the gold within the unit limit, then one of a high level, then of quality.
    std::ranges::stable_sort(cards_, std::greater{}, [&](const Recruit& card) {
        // What a full army of this card could cost. With 1000 gold and room for 10, a price of 50
        // gives 500, while 100 and 200 both give 1000 and leave the choice to the card's level.
        const int spendable = std::min(priceOf(card) * level_.availableArmy, level_.availableGold);
        return std::tuple(spendable, card.level, catalogue.getArmyInspector(card.kind)->type);
    });
}

int Challenger::priceOf(const Recruit& card) const {
    return catalogue_.getArmyInspector(card.kind)->price;
}

bool Challenger::enemyStrikesCrowds() const {
    constexpr int crowd = 4;
    return std::ranges::any_of(level_.ArmySetUp, [&](const LevelsArmyValues& unit) {
        const ArmyInspector& kind = *catalogue_.getArmyInspector(unit.armyValue);
        return armOf(*kind.GO) == Machines || kind.penetration >= crowd;
    });
}

Fight Challenger::enemyAlone(int seed) const {
    // Level 3 with seed 5 fights with 305. Seeds below 100 keep the levels apart.
    Fight fight{.seed = std::uint64_t(level_.Id * 100 + seed), .field = level_.design, .maxSeconds = longestFight};
    for (const LevelsArmyValues& unit : level_.ArmySetUp) {
        fight.units.push_back({{unit.armyValue, unit.statsLvL}, onGround(unit.position)});
    }
    return fight;
}

Fight Challenger::planned(int plan) const {
    const auto templateOf = [&](const Recruit& card) -> const GameObject& {
        return *catalogue_.getArmyInspector(card.kind)->GO;
    };
    std::vector<Recruit> army;
    int gold = level_.availableGold;
    const auto buy = [&](const Recruit& card, int goldToKeep) {
        // Buys while the purchase leaves at least `goldToKeep`. From 1000 gold with 500 to keep, a
        // price of 150 is paid three times and leaves 550. The unit limit is shared by the whole
        // army, so an early corps of cheap units can use up the room of later ones.
        for (; gold - priceOf(card) >= goldToKeep && std::ssize(army) < level_.availableArmy; gold -= priceOf(card)) {
            army.push_back(card);
        }
    };

    float shareLeft = 1;
    for (const Corps& corps : plans[plan]) {
        std::vector<Recruit> choices = cards_;
        std::erase_if(choices, [&](const Recruit& card) { return armOf(templateOf(card)) != corps.arm; });
        // A player without a card of this arm spends the share on the best of the others.
        if (choices.empty()) choices = cards_;
        shareLeft -= corps.share;
        // The limit is what the later corps need, so gold that one corps could not spend passes to
        // the next. The lower bound of 0 keeps a rounding error in the shares from overspending.
        buy(choices[corps.choice % choices.size()], std::max(0, int(shareLeft * float(level_.availableGold))));
    }
    // Leftover gold goes to the best cards that still fit it.
    for (const Recruit& card : cards_) buy(card, 0);

    putShortReachFirst(army, catalogue_);
    // The army is sorted by reach here, so one cut splits it: everything from the first shooter or
    // machine on forms the second line.
    const auto firstShooter = std::ranges::find_if(army, [&](const Recruit& card) {
        const Arm arm = armOf(templateOf(card));
        return arm == Shooters || arm == Machines;
    });
    Fight fight = enemyAlone(plan);
    const RankStyle style = enemyStrikesCrowds() ? openOrder : closeOrder;
    drawUp(fight, catalogue_, Side::Blue, {army.begin(), firstShooter}, plannedFront, style);
    // The last unit stands in the rearmost rank: at x = -20 the second line starts at 23. If the
    // first line is empty, the last unit is an enemy with x above 0, and the clamp puts the
    // shooters at the planned front.
    const float behind = std::clamp(gapBetweenLines - fight.units.back().place.x, plannedFront, deepestSecondLine);
    drawUp(fight, catalogue_, Side::Blue, {firstShooter, army.end()}, behind, style);
    return fight;
}

Fight Challenger::careless(int attempt) const {
    // Continues the numbering after the plans, so no attempt shares a plan's seed.
    Fight fight = enemyAlone(planCount + attempt);
    Random random(fight.seed);
    const auto radiusOf = [&](const Recruit& card) { return bodyRadius(catalogue_, card.kind); };
    std::vector<Recruit> affordable = cards_;
    for (int gold = level_.availableGold, room = level_.availableArmy; room > 0; --room) {
        // Gold only falls, so a card that is dropped here never becomes affordable again.
        std::erase_if(affordable, [&](const Recruit& card) { return priceOf(card) > gold; });
        if (affordable.empty()) break;
        const Recruit card = affordable[random.range(0, int(affordable.size()))];
        for (int tap = 0; tap < tapsForOneUnit; ++tap) {
            const Vec2 place = glm::mix(nearCorner, farCorner, Vec2{random.value(), random.value()});
            const auto inTheWay = [&](const Placement& other) {
                return glm::distance(place, other.place) < radiusOf(card) + radiusOf(other.recruit);
            };
            // The list holds the enemy too, so a unit keeps clear of both armies.
            if (std::ranges::any_of(fight.units, inTheWay)) continue;
            fight.units.push_back({card, place});
            gold -= priceOf(card);
            break;
        }
    }
    return fight;
}

}  // namespace vexa
