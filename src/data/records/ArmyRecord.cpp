/*
 * Validates a unit record once it is filled, and derives its fighting values at a card level and
 * its quality label.
 */
#include "data/records/ArmyRecord.h"

#include <fmt/core.h>

#include "data/records/JsonReader.h"
#include "data/records/PropIds.h"
#include "engine/core/Error.h"

namespace vexa {

namespace {

// 120 over a first level of 100 gives 1.2; a first level of 0 gives 1 instead of a division by
// zero.
float multiplier(float value, float atFirstLevel) {
    return atFirstLevel == 0 ? 1 : value / atFirstLevel;
}

}  // namespace

StatsFinal ArmyRecord::ReturnFinalStats(int level) const {
    if (!hasLevel(level)) throw Error(fmt::format("{} has no level {}", id, level));
    // Level 1 is row 0, and the check above keeps the index in range.
    const StatsValues& row = StatsValuesLvL[level - 1];
    const StatsValues& first = StatsValuesLvL.front();
    return {.healthFinal = row.healthPercent,
            .damageFinal = row.damagePercent,
            .attackSpeedFinal = row.attackSpeedPercent,
            .movementSpeedFinal = row.movementSpeedPercent,
            .hitDistance = hitDistance,
            .penetration = penetration,
            .attackSpeedMultiplierFinal = multiplier(row.attackSpeedPercent, first.attackSpeedPercent),
            .movementSpeedMultiplierFinal = multiplier(row.movementSpeedPercent, first.movementSpeedPercent)};
}

std::string ArmyRecord::getQualityString() const {
    static constexpr const char* names[qualityCount] = {"普通", "精锐", "珍稀", "史诗"};
    return type >= 0 && type < qualityCount ? names[type] : "";
}

void ArmyRecord::complete() {
    // Throws for unknown text. None is a member too, so it parses and needs its own test.
    army = parseEnum<Army>(id);
    if (army == Army::None) throw Error("'None' is no unit kind");
    if (StatsValuesLvL.empty()) throw Error(fmt::format("{} has no StatsValuesLvL", id));
}

}  // namespace vexa
