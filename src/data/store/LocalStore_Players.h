// The list of boss units and their unlock marks in the save store.
#pragma once

#include <string_view>
#include <vector>

#include "data/store/PlayersSetUp.h"
#include "engine/scene/Component.h"

namespace vexa {

enum class SortOrder { Ascending, Descending };
VEXA_ENUM_NAMES(SortOrder, Ascending, Descending)

class LocalStore_Players : public Component {
public:
    std::vector<PlayersSetUp> Players_SetUp;
    vexa::SortOrder SortOrder = vexa::SortOrder::Ascending;

    /// Creates the missing keys from the entries' statuses.
    void PlayersSave_Creation();
    void PlayersLoad_Status();
    /// By price.
    void Sort();
    static void UnLockPlayer(std::string_view columnName);
    static bool isUnlocked(std::string_view columnName);
};

}  // namespace vexa
