// The online set-up: sends the local player's placements and mirrors the opponent's.
#include <algorithm>
#include <cmath>

#include "battle/sound/Audio_Manager.h"
#include "battle/unit/BotInfo.h"
#include "engine/core/Log.h"
#include "net/match/MultiplayerController.h"
#include "setup/Level_Manager.h"
#include "ui/hub/Ui_Manager.h"

namespace vexa {

// Reads the level and the place from the unit itself, so it is called once the unit has been
// deployed.
void Level_Manager::sendPlacement(const BotInfo& unit) {
    if (!multiplayerController) return;
    const StatsFinal stats = unit.armyInspector->ReturnFinalStats(unit.statsLvL);
    const Vec3 position = unit.unitObject->position();
    multiplayerController->Send_AddArmy(int(unit.armyInspector->army), unit.sendID, unit.statsLvL, position.x,
                                        position.z, stats.healthFinal, stats.damageFinal, stats.attackSpeedFinal);
}

void Level_Manager::sendRemoval(const BotInfo& unit) {
    if (multiplayerController) multiplayerController->Send_RemoveArmy(int(unit.armyInspector->army), unit.sendID);
}

void Level_Manager::AddEnemyValuesMultiPlayer(int army, int id, int level, float xPos, float zPos) {
    const ArmyInspector* kind = getArmyInspector(army);
    // These values come from the other player's device. They are checked before a unit is taken,
    // because `takeUnit` throws on an unknown kind, while here a bad message is only logged and
    // dropped.
    if (!kind || !kind->hasLevel(level) || !std::isfinite(xPos) || !std::isfinite(zPos)) {
        log::warning("Dropped the opponent's placement of kind {}, level {}, at {}:{}", army, level, xPos, zPos);
        return;
    }
    BotInfo& unit = takeUnit(kind->army, {xPos, 0, zPos});
    // The opponent's id for this unit, by which `RemoveEnemyValuesMultiPlayer` finds it again.
    unit.receiveID = id;
    deploy(unit, level, !isPlayer, Badge::Shown);
    half(!isPlayer).push_back(&unit);
    countArmyValue(false, kind->price);
    log::error("{}~~~~~~{}", EnemyRemainArmyPrice, kind->price);
    tempEnemyAvailableGold -= kind->price;
    refreshOnlineTexts();
    if (audio_Manager) audio_Manager->AddTroop();
}

// An id that no standing unit carries changes nothing; the texts are merely refreshed.
void Level_Manager::RemoveEnemyValuesMultiPlayer(int id) {
    std::vector<BotInfo*>& opponents = half(!isPlayer);
    const auto found = std::ranges::find(opponents, id, &BotInfo::receiveID);
    if (found != opponents.end()) {
        const RemoveValues removed = removeFrom(opponents, (*found)->unitObject->name);
        // `removeFrom` has erased the list entry, so `found` is no longer valid here and the unit
        // is reached through `removed`.
        removed.botInfo->receiveID = -1;
        tempEnemyAvailableGold += removed.price;
        countArmyValue(false, -removed.price);
    }
    refreshOnlineTexts();
}

// Brings the local half in line with the given list: matching units stay, missing ones are taken
// from the pool, and the rest are released. `change` is the net price. If units of 50 and 30 stand
// and the list has the first and a new one of 40, it is 40 - 30 = 10, so the gold falls by 10 and
// the army value rises by 10.
void Level_Manager::restoreOwnArmy(const std::vector<OnlineUnit>& army) {
    std::vector<BotInfo*>& own = half(isPlayer);
    std::vector<BotInfo*> restored;
    int change = 0;
    for (const OnlineUnit& unit : army) {
        const auto standing = std::ranges::find_if(own, [&](const BotInfo* placed) {
            const Vec3 at = placed->unitObject->position();
            // The coordinates are compared exactly, so a unit that differs by the smallest amount
            // is treated as a different placement and replaced.
            return placed->sendID == unit.id && placed->armyInspector->army == unit.kind &&
                   placed->statsLvL == unit.level && at.x == unit.x && at.z == unit.z;
        });
        if (standing != own.end()) {
            restored.push_back(*standing);
            // Taking it out keeps it from matching a second entry, and leaves in `own` just the
            // units that the list does not have.
            own.erase(standing);
            continue;
        }
        BotInfo& back = takeUnit(unit.kind, {unit.x, 0, unit.z});
        // It answers to the id that the server knows, which its pool may have lent to another unit since.
        for (const auto& pooled : Armys_Values.at(unit.kind).units) {
            if (pooled->sendID == unit.id) std::swap(pooled->sendID, back.sendID);
        }
        deploy(back, unit.level, isPlayer, Badge::Shown);
        restored.push_back(&back);
        change += back.armyInspector->price;
    }
    for (const BotInfo* gone : own) change -= gone->armyInspector->price;
    // The leftovers stay active until here, so `takeUnit` could not hand them out in the loop
    // above. They must be released before `own` is overwritten, or nothing would return them to
    // their pools.
    releaseAll(own);
    own = std::move(restored);
    SetAvailableGold(-change);
    countArmyValue(true, change);
    refreshBudgetTexts();
}

// Restores the two budgets only; units on the field and the army values are not touched.
void Level_Manager::ResetMultiplayer() {
    tempUserAvailableGold = userAvailableGold;
    ResetEnemyMultiplayer();
}

void Level_Manager::ResetPlayerMultiplayer() {
    tempUserAvailableGold = userAvailableGold;
    refreshOnlineTexts();
}

void Level_Manager::ResetEnemyMultiplayer() {
    tempEnemyAvailableGold = enemyAvailableGold;
    refreshOnlineTexts();
}

void Level_Manager::refreshOnlineTexts() {
    if (!ui_Manager) return;
    ui_Manager->SetAvailableGoldTextsMultiplayer();
    ui_Manager->SetArmiesTextsMultiplayer();
}

}  // namespace vexa
