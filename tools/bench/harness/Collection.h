// The cards of a player who does nothing but win the levels in order. It counts only what is certain: no random card,
// chest, diamond or gift, so a real player has at least this much.
#pragma once

#include <map>
#include <vector>

#include "harness/Fight.h"

namespace vexa {

class Level_Manager;
struct LevelValues;

class Collection {
public:
    /// What the player holds on reaching the level with this id.
    Collection(Level_Manager& catalogue, int levelId);

    /// In the catalogue's order.
    std::vector<Recruit> cards() const;

private:
    struct Card {
        int level = 1;
        int copies = 0;
    };

    void collect(const LevelValues& level);
    bool buyCheapestUpgrade(Level_Manager& catalogue);

    std::map<Army, Card> cards_{{Army::Man, {}}, {Army::Camel, {}}};
    int coins_ = 0;
};

}  // namespace vexa
