/*
 * Keeps the player's card of one unit kind in the preferences, under keys built from the kind's
 * enum name, and formats values for display.
 */
#include "data/ArmyInspector.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "data/store/StoreKeys.h"

namespace vexa {

std::string ArmyInspector::saveColumn() const {
    return std::string(enumName(army));
}

void ArmyInspector::InitTroopSaveStats() const {
    store::create(saveColumn(), 0);
    store::create(store::cardCountKey(saveColumn()), 0);
}

void ArmyInspector::SaveStatsLvL(int level) const {
    preferences().setInt(saveColumn(), level);
}

int ArmyInspector::LoadStatsLvL() const {
    // With 10 rows, a stored 12 reads as 10 and a stored -1 as 0.
    return std::clamp(preferences().getInt(saveColumn()), 0, int(StatsValuesLvL.size()));
}

int ArmyInspector::LoadStatsCount() const {
    return preferences().getInt(store::cardCountKey(saveColumn()));
}

bool ArmyInspector::UpgradeStats() const {
    // With 10 rows, going from 9 to 10 returns true; no price is taken here.
    const int level = LoadStatsLvL() + 1;
    SaveStatsLvL(level);
    preferences().save();
    return level >= int(StatsValuesLvL.size());
}

std::string ArmyInspector::troopInfoAt(int level) const {
    return fmt::format("{} 等级 {}", name, level);
}

std::string statText(float value) {
    // 0.125 becomes 12.5, then 12, and shows as 0.12, while 0.375 shows as 0.38.
    return fmt::format("{}", std::nearbyint(double(value) * 100) / 100);
}

}  // namespace vexa
