/*
 * Keeps each boss's unlock status as text under the boss's own column name. PlayersSave_Creation
 * writes the entries' statuses only where a key is missing, and PlayersLoad_Status copies the
 * stored ones back, so the store wins over the defaults. The static methods work on the store
 * alone and leave the entries in the list unchanged.
 */
#include "data/store/LocalStore_Players.h"

#include <algorithm>

#include "data/store/StoreKeys.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"

namespace vexa {

VEXA_COMPONENT(LocalStore_Players, Players_SetUp, SortOrder);

void LocalStore_Players::PlayersSave_Creation() {
    // An empty list counts as not new, so it is neither logged nor saved.
    bool allNew = !Players_SetUp.empty();
    for (PlayersSetUp& boss : Players_SetUp) {
        boss.InitValues();
        allNew &= store::create(boss.columnName, boss.status);
    }
    if (!allNew) return;
    log::info("LocalStore Players Created");
    preferences().save();
}

void LocalStore_Players::PlayersLoad_Status() {
    for (std::size_t i = 0; i < Players_SetUp.size(); ++i) {
        PlayersSetUp& boss = Players_SetUp[i];
        if (!preferences().hasKey(boss.columnName)) continue;
        boss.index = int(i);
        boss.status = preferences().getString(boss.columnName);
    }
}

void LocalStore_Players::Sort() {
    const int direction = SortOrder == vexa::SortOrder::Ascending ? 1 : -1;
    // Negating the prices reverses the order: 5 and 9 become -5 and -9, so 9 comes first. The
    // stable sort keeps equal prices in their present order either way.
    std::ranges::stable_sort(Players_SetUp, {}, [&](const PlayersSetUp& boss) { return boss.price * direction; });
}

void LocalStore_Players::UnLockPlayer(std::string_view columnName) {
    preferences().setString(columnName, PlayersSetUp::unlocked);
}

bool LocalStore_Players::isUnlocked(std::string_view columnName) {
    return preferences().getString(columnName) == PlayersSetUp::unlocked;
}

}  // namespace vexa
