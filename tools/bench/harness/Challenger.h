// Stages a level of the campaign with the armies that two kinds of player would bring. Both keep to the level's
// budgets and to the cards of a `Collection`.
#pragma once

#include "harness/Fight.h"

namespace vexa {

class Level_Manager;
struct LevelValues;

class Challenger {
public:
    /// A thoughtful player has this many ideas to try.
    static const int planCount;

    /// Also puts the set-up manager into the campaign's mode, where the enemy earns no formation bonus.
    Challenger(Level_Manager& catalogue, int levelId);

    /// A few kinds from the best cards, in wide ranks with the shooters behind the others, and in open order
    /// against machines and blasts.
    Fight planned(int plan) const;
    /// Any card, anywhere on the player's half, until the gold or the room runs out.
    Fight careless(int attempt) const;

private:
    bool enemyStrikesCrowds() const;
    Fight enemyAlone(int seed) const;
    int priceOf(const Recruit& card) const;

    Level_Manager& catalogue_;
    const LevelValues& level_;
    std::vector<Recruit> cards_;
};

}  // namespace vexa
