// The record of one pooled unit: its object, kind, side, card level and closest enemy. The set-up manager makes one
// for each unit object and keeps it as long as the scene lives.
#pragma once

#include "battle/controller/BotDistance.h"
#include "engine/scene/GameObject.h"

namespace vexa {

class AllReferencesManager;
class ArmyInspector;
class BotInfoSetUp;
class BotMovement;
class BotSkill;

class BotInfo {
public:
    /// The unit may be inactive and need never have been active. Throws if it lacks a part that every unit has.
    BotInfo(GameObject& unit, ArmyInspector& kind, int sendID);
    BotInfo(const BotInfo&) = delete;
    BotInfo& operator=(const BotInfo&) = delete;

    void SetUpStatsLvL(int tempStatsLvL) { statsLvL = tempStatsLvL; }
    /// Dresses a unit for its side and level, before it is activated.
    void SetUp(bool tempIsPlayer);
    /// Applies the catalogue's stats at `statsLvL`.
    void InitStats();

    int sendID;          // Under which an online match announces this unit.
    int receiveID = -1;  // The opponent's id of the unit that this one mirrors.
    Ref<GameObject> unitObject;
    ArmyInspector* armyInspector;
    Ref<GameObject> boxCenter;
    Vec3 boxSize{0};        // Half-extents of the placement box in world axes.
    bool isPlayer = false;  // On the blue side.
    int statsLvL = 0;
    Ref<AllReferencesManager> referencesManager;
    Ref<BotInfoSetUp> botInfoUpgrades;
    Ref<BotSkill> botSkill;
    Ref<BotMovement> botMovement;
    BotDistance closestEnemy{this};
};

}  // namespace vexa
