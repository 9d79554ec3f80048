/*
 * Replays the levels before the given one, each won once, and spends the coins after each win on
 * the cheapest upgrade within reach until there is none.
 */
#include "harness/Collection.h"

#include "data/records/PropIds.h"
#include "setup/Level_Manager.h"

namespace vexa {

Collection::Collection(Level_Manager& catalogue, int levelId) {
    for (int index = 0; index < levelId - 1; ++index) {
        collect(catalogue.LevelsValues.at(index));
        while (buyCheapestUpgrade(catalogue)) {
        }
    }
}

std::vector<Recruit> Collection::cards() const {
    std::vector<Recruit> held;
    for (const auto& [kind, card] : cards_) held.push_back({kind, card.level});
    return held;
}

void Collection::collect(const LevelValues& level) {
    for (const pb::Prop& reward : level.rewards) {
        const int count = *reward.Num;
        if (reward.Id == int(Currency::Coin)) coins_ += count;
        // A kind met for the first time starts at level 1 with these copies.
        if (isArmyId(reward.Id)) cards_[Army(reward.Id)].copies += count;
    }
}

bool Collection::buyCheapestUpgrade(Level_Manager& catalogue) {
    Card* cheapest = nullptr;
    const StatsValues* cost = nullptr;
    for (auto& [kind, card] : cards_) {
        if (card.level == maxCardLevel) continue;
        // The entry at index `level` is the cost of the next level: a card of level 1 reads entry
        // 1. Between equal prices the earlier kind wins.
        const StatsValues& next = catalogue.getArmyInspector(kind)->StatsValuesLvL.at(card.level);
        if (next.exp > card.copies || next.coin > coins_ || (cost && cost->coin <= next.coin)) continue;
        cheapest = &card;
        cost = &next;
    }
    if (!cheapest) return false;
    coins_ -= cost->coin;
    cheapest->copies -= cost->exp;
    ++cheapest->level;
    return true;
}

}  // namespace vexa
