// One level of the campaign: its budgets, battlefield, rewards and enemy army. The entry at index i of the table has
// the id i + 1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/records/Army.h"
#include "data/records/LevelDesign.h"
#include "engine/core/Math.h"
#include "net/protocol/Prop.h"

namespace vexa {

/// One enemy unit.
struct LevelsArmyValues {
    Army armyValue = Army::None;
    Vec3 position{0};
    int statsLvL = 0;

    /// "ArmyValue" is a kind's name or value, "Position" is "x:z".
    void setKey(std::string_view key, std::string_view text);

    static constexpr std::string_view setterKeys[] = {"ArmyValue", "Position"};
    VEXA_FIELDS(LevelsArmyValues, armyValue, statsLvL);
};

struct LevelValues {
    int Id = 0;
    /// The chapter and the number within it: "2_5".
    std::string Name;
    std::string Des;
    std::vector<pb::Prop> rewards;
    int availableGold = 0;
    int availableArmy = 0;
    /// The player's best result, copied from the save store.
    int Stars = 0;
    /// The chapter, from 1.
    int Unit = 0;
    LevelDesign design = LevelDesign::None;
    std::vector<LevelsArmyValues> ArmySetUp;

    /// The number within its chapter, from the name.
    int number() const;

    /// "Rewards" is "id:num;id:num", "Design" a battlefield's name or value.
    void setKey(std::string_view key, std::string_view text);

    static constexpr std::string_view setterKeys[] = {"Rewards", "Design"};
    VEXA_FIELDS(LevelValues, Id, Name, Des, availableGold, availableArmy, Stars, Unit, design, ArmySetUp);
};

inline constexpr int maxStars = 3;

/// The id of level `number` of a chapter, which is how the server names levels; 0 for an unknown chapter.
int levelId(int chapter, int number);

}  // namespace vexa
