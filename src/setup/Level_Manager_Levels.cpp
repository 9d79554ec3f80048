// The level table and the player's progress through it.
#include <algorithm>

#include "data/records/JsonReader.h"
#include "data/store/LocalStore_Saves.h"
#include "engine/core/Log.h"
#include "net/NetManager.h"
#include "setup/Level_Manager.h"
#include "ui/hub/Ui_Manager.h"

namespace vexa {

// Replaces the table but not `highestIndex_`, which is a position in it; `refreshLevelStars` has
// to run afterwards to set that anew.
void Level_Manager::InitLevelInfoJson(std::string_view json) {
    LevelsValues = fromJson<std::vector<LevelValues>>(json);
    if (LevelsValues.empty()) throw Error("there are no levels");
}

// While no highest level is known the index is negative and a blank level is returned. Otherwise
// the reference points into `LevelsValues` and lasts only until that table is replaced.
const LevelValues& Level_Manager::highestLevel() const {
    static const LevelValues blank;
    return highestIndex_ < 0 ? blank : LevelsValues[highestIndex_];
}

void Level_Manager::refreshLevelStars() {
    if (LevelsValues.empty()) return;
    for (LevelValues& level : LevelsValues) {
        level.Stars = LocalStore_Saves::LoadLevelStarts(level.Id);
        UnitCount = std::max(UnitCount, level.Unit);
    }
    // The highest level is the first one without stars, or the last one if that is won. Stars of
    // 3, 2, 0, 0 give index 2; 3, 0, 1 also give 2, as the last level has a star. The search
    // cannot run off the end, because it is made only when the last level is unwon.
    const auto unwon = [](const LevelValues& level) { return level.Stars <= 0; };
    const auto highest =
        unwon(LevelsValues.back()) ? std::ranges::find_if(LevelsValues, unwon) : LevelsValues.end() - 1;
    highestIndex_ = int(highest - LevelsValues.begin());
}

// Wraps round: with 10 levels, index 8 goes to 9 and 9 goes to 0. `NextLevel` stops at the last
// one instead.
void Level_Manager::SetTargetLevel() {
    log::debug("levelIndex:{}", levelIndex);
    levelIndex = levelIndex + 1 < int(LevelsValues.size()) ? levelIndex + 1 : 0;
}

void Level_Manager::RefreshLevelsCompleted() {
    SetTargetLevel();
    GetAvailableValues();
}

void Level_Manager::selectHighestOpenLevel() {
    levelIndex = std::max(highestIndex_, 0);
}

void Level_Manager::NextLevel() {
    if (levelIndex + 1 < int(LevelsValues.size())) ++levelIndex;
}

void Level_Manager::PreviousLevel() {
    if (levelIndex > 0) --levelIndex;
}

int Level_Manager::GetUnitAllStars(int unit) const {
    return maxStars * int(std::ranges::count(LevelsValues, unit, &LevelValues::Unit));
}

int Level_Manager::GetUnitAllFinishStars(int unit) const {
    int stars = 0;
    for (const LevelValues& level : LevelsValues) {
        if (level.Unit == unit) stars += level.Stars;
    }
    return stars;
}

void Level_Manager::GetUnitReward(int unit) {
    // Mission 1 is the daily sign-in; the chapters follow.
    if (ui_Manager && ui_Manager->netManager) ui_Manager->netManager->getPlayerMissionRewardsReq(unit + 1);
}

}  // namespace vexa
