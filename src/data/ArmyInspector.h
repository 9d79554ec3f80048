// One kind of the unit catalogue: its table record, its template, icon and set-up button, and the player's card of it.
// The card's level and copies are read from the save store each time, so a server reply shows at once.
#pragma once

#include <string>

#include "data/records/ArmyRecord.h"
#include "engine/scene/Ref.h"

namespace vexa {

class GameObject;
class Toggle;

class ArmyInspector : public ArmyRecord {
public:
    /// The unit's template.
    Ref<GameObject> GO;
    /// The path of its icon.
    std::string SP;
    /// Its button on the set-up screen; empty in a scene without one.
    Ref<Toggle> army_Toggle;

    /// The key of the card's level in the save store.
    std::string saveColumn() const;
    /// Creates the card's two keys where they are missing.
    void InitTroopSaveStats() const;
    void SaveStatsLvL(int level) const;
    /// From 0, which is locked, to the number of rows, whatever the store holds.
    int LoadStatsLvL() const;
    int LoadStatsCount() const;
    /// Raises the stored level and saves. True if that reaches the last row.
    bool UpgradeStats() const;
    /// The name and the card's level, for the troop info panel.
    std::string ReturnTroopInfo() const { return troopInfoAt(LoadStatsLvL()); }
    std::string troopInfoAt(int level) const;
};

/// A fighting value as the screens show it: to two decimals at most, halves to the even neighbour.
std::string statText(float value);

}  // namespace vexa
