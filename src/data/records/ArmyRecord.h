// One entry of the unit table: a kind's price, its values at each card level and its skills. The game adds the
// player's card and the scene's links in ArmyInspector; the server needs only this.
#pragma once

#include <string>
#include <vector>

#include "data/records/Army.h"

namespace vexa {

/// One card level. Despite their names the four "percents" are the final values.
struct StatsValues {
    int level = 1;
    float healthPercent = 100;
    float damagePercent = 100;
    float attackSpeedPercent = 100;
    float movementSpeedPercent = 100;
    /// The coins and card copies that the upgrade to this level costs.
    int coin = 0;
    int exp = 0;

    VEXA_FIELDS(StatsValues, level, healthPercent, damagePercent, attackSpeedPercent, movementSpeedPercent, coin, exp);
};

/// What the numbers mean is up to each kind's skill rule.
struct SkillInfo {
    float attack = 0;
    float health = 0;
    float movespeed = 0;
    float attackspeed = 0;
    float hitdis = 0;
    int hitnum = 0;
    float damage = 0;
    /// The card level from which the skill works.
    int unlock = 0;
    std::string name;
    std::string des;

    VEXA_FIELDS(SkillInfo, attack, health, movespeed, attackspeed, hitdis, hitnum, damage, unlock, name, des);
};

/// The fighting values of a kind at one card level. The multipliers are relative to level 1.
struct StatsFinal {
    float healthFinal = 0;
    float damageFinal = 0;
    float attackSpeedFinal = 0;
    float movementSpeedFinal = 0;
    float hitDistance = 0;
    int penetration = 0;
    float attackSpeedMultiplierFinal = 1;
    float movementSpeedMultiplierFinal = 1;
};

struct ArmyRecord {
    /// The kind that `id` names; set by `complete`.
    Army army = Army::None;
    std::string name;
    std::string id;
    /// The quality, 0 to 3.
    int type = 0;
    int price = 0;
    std::string des;
    /// Shown to the player only: a unit fights with the reach and penetration of its template.
    float hitDistance = 0;
    int penetration = 0;
    /// Entry i describes level i + 1, and so prices the upgrade from level i.
    std::vector<StatsValues> StatsValuesLvL;
    std::vector<vexa::SkillInfo> SkillInfo;

    bool hasLevel(int level) const { return level >= 1 && level <= int(StatsValuesLvL.size()); }
    /// Throws for a level that has no row.
    StatsFinal ReturnFinalStats(int level) const;
    std::string getQualityString() const;

    /// Called by the table reader. Throws if `id` names no kind or there are no rows.
    void complete();

    VEXA_FIELDS(ArmyRecord, name, id, type, price, des, hitDistance, penetration, StatsValuesLvL, SkillInfo);
};

}  // namespace vexa
