// The five configuration tables. They are written as content/tables/Json/NAME.json, and the build encrypts each into
// the resource "Json/NAMEAes", which is what the game and the server read.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "data/records/JsonReader.h"
#include "data/records/TableCipher.h"

namespace vexa {

namespace tables {
inline constexpr std::string_view chests = "Json/ClientBoxInfoAes";             // ClientBoxInfo
inline constexpr std::string_view levels = "Json/LevelAes";                     // LevelValues
inline constexpr std::string_view units = "Json/ArmyAes";                       // ArmyRecord
inline constexpr std::string_view diamondCaptions = "Json/DiamondShowInfoAes";  // DiamondShowInfo
inline constexpr std::string_view rankRewards = "Json/RankRewardsAes";          // BattleGiftInfo
}  // namespace tables

/// Decrypts a table and hands its JSON to `owner`. Whatever goes wrong, in `owner` too, becomes a ContentError that
/// names the table.
void handOverTable(std::string_view table, std::string_view key, const std::function<void(std::string_view)>& owner);

/// `loadTable<LevelValues>(tables::levels)`
template <class Record>
std::vector<Record> loadTable(std::string_view table, std::string_view key = defaultTableKey) {
    std::vector<Record> records;
    handOverTable(table, key, [&](std::string_view json) { records = fromJson<std::vector<Record>>(json); });
    return records;
}

}  // namespace vexa
