// All that the server reads from content: its own rules, and the game's tables of units, levels, chests and rank
// rewards. Everything is checked when it loads, so that a mistake stops the start and not a player's request.
#pragma once

#include "data/records/ArmyRecord.h"
#include "data/records/LobbyRecords.h"
#include "net/protocol/Prop.h"
#include "standin/server/core/Rules.h"

namespace vexa::server {

struct Tables {
    struct Level {
        int chapter = 0;
        int number = 0;
        Items rewards;
    };

    /// Throws a ContentError.
    explicit Tables(std::string_view tableKey);

    /// These throw for an id that the table lacks.
    const ArmyRecord& unit(int kind) const { return units.at(kind); }
    const ClientBoxInfo& chest(int id) const { return chests.at(id); }

    /// The kinds that a random card can turn out to be.
    const std::vector<int>& kindsOf(int randomCardId) const { return kindsByQuality[randomCardId - firstRandomCardId]; }

    /// An item as the client shows it, with the number of its frame: the quality + 1.
    pb::Prop toProp(Item item) const;
    /// Leaves the month card out, which only the prop list may carry.
    std::vector<pb::Prop> toProps(const Items& items) const;

    PlayerRules players;
    ShopRules shop;
    RewardRules rewards;
    MatchRules match;
    ResidentRules residents;
    Texts texts;

    std::map<int, ArmyRecord> units;
    std::vector<int> kindsByQuality[qualityCount];
    /// The level with the id i + 1 stands at i.
    std::vector<Level> levels;
    std::map<int, ClientBoxInfo> chests;
    /// By the score that earns them.
    std::map<int, Items> rankRewards;
    /// Every kind, in the order in which the campaign hands out their cards.
    std::vector<int> unlockOrder;

private:
    void loadGameTables(std::string_view key);
    void check() const;
    void checkResidents() const;
};

/// `pattern` with its "{}" replaced.
std::string filled(std::string pattern, std::string_view value);

}  // namespace vexa::server
