// What the rest of the game takes for granted about the shipped tables.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>

#include "data/records/ArmyRecord.h"
#include "data/records/LevelValues.h"
#include "data/records/LobbyRecords.h"
#include "data/records/PropIds.h"
#include "data/records/Tables.h"

namespace vexa {
namespace {

// Loads the shipped tables anew for each test and gives short ways to look things up in them. The
// lookup by kind relies on the rows standing in the order of the enum, starting with Man, which
// the first test checks.
class TableContent : public testing::Test {
protected:
    // The first kind has index 0. A value outside the table makes at() throw instead of reading a
    // wrong row.
    const ArmyRecord& kindOf(Army army) const { return units.at(int(army) - int(Army::Man)); }
    // Army cards have the quality of their kind and random cards their distance from the first
    // random card. Of the rest, diamonds count as 3 and everything else as 0.
    int qualityOf(int propId) const {
        if (isArmyId(propId)) return kindOf(Army(propId)).type;
        if (isRandomCardId(propId)) return propId - firstRandomCardId;
        return propId == int(Currency::Diamond) ? 3 : 0;
    }

    const std::vector<ArmyRecord> units = loadTable<ArmyRecord>(tables::units);
    const std::vector<LevelValues> levels = loadTable<LevelValues>(tables::levels);
};

TEST_F(TableContent, EveryKindHasTenRisingLevelsThatFitTheCardScreensBars) {
    // The loop below indexes the rows up to this count, so a wrong size has to end the test here.
    ASSERT_EQ(units.size(), armyKindCount);
    for (int i = 0; i < armyKindCount; ++i) {
        const ArmyRecord& kind = units[i];
        SCOPED_TRACE(kind.id);
        EXPECT_EQ(kind.id, enumName(Army(int(Army::Man) + i)));
        EXPECT_FALSE(kind.name.empty() || kind.des.empty() || kind.getQualityString().empty());
        EXPECT_GT(kind.price, 0);
        ASSERT_EQ(kind.StatsValuesLvL.size(), maxCardLevel);
        // An invented row before the first lets level 1 go through the same comparison as the
        // others. Its values are the floors that level 1 has to meet.
        StatsValues before{0, 0, 0, 0.01f, 0.01f, -1, 1};
        for (const StatsValues& row : kind.StatsValuesLvL) {
            EXPECT_TRUE(row.level == before.level + 1 && row.healthPercent > before.healthPercent &&
                        row.damagePercent > before.damagePercent &&
                        row.attackSpeedPercent >= before.attackSpeedPercent &&
                        row.movementSpeedPercent >= before.movementSpeedPercent && row.coin > before.coin &&
                        row.exp >= before.exp)
                << "level " << row.level;
            before = row;
        }
        // No row falls below the one before it, so the top level has the highest values and stands
        // for all ten.
        const StatsFinal best = kind.ReturnFinalStats(maxCardLevel);
        EXPECT_LE(best.healthFinal, 11200);
        EXPECT_LE(best.damageFinal, 1400);
        EXPECT_LE(best.attackSpeedFinal, 23.5f);
        EXPECT_LE(best.movementSpeedFinal, 60.4f);
        EXPECT_LT(best.attackSpeedMultiplierFinal, 2) << "the pause between attacks would vanish";
    }
}

TEST_F(TableContent, SkillRowsFitTheirRules) {
    for (const ArmyRecord& kind : units) {
        SCOPED_TRACE(kind.id);
        // The order of the enum carries meaning here: kinds before Gladiator have one skill, the
        // others two. A kind inserted in the wrong place would fail this.
        ASSERT_EQ(kind.SkillInfo.size(), kind.army < Army::Gladiator ? 1 : 2);
        EXPECT_LE(kind.SkillInfo[0].attack, 5) << "the bear rider's aura reads this as a fraction";
        for (const SkillInfo& skill : kind.SkillInfo) {
            EXPECT_FALSE(skill.name.empty() || skill.des.empty());
            EXPECT_TRUE(kind.hasLevel(skill.unlock));
            // Comparing the least of the three holds each of them above -1.
            EXPECT_GT(std::min({skill.attack, skill.movespeed, skill.attackspeed}), -1);
        }
    }

    // Each entry names a kind, a skill row and the field to look at, as a pointer to a member.
    // Rows count from 0, so row 1 is the second skill, which kinds before Gladiator do not have.
    // These values have to be negative, because the skill takes something away.
    const std::tuple<Army, int, float SkillInfo::*> harmful[] = {
        {Army::Mage, 0, &SkillInfo::health},        {Army::MageTower, 0, &SkillInfo::health},
        {Army::FireDragon, 0, &SkillInfo::health},  {Army::Kamikaze, 1, &SkillInfo::health},
        {Army::AxeMan, 1, &SkillInfo::health},      {Army::Ninja, 1, &SkillInfo::health},
        {Army::WarElephant, 0, &SkillInfo::attack}, {Army::Hwacha, 1, &SkillInfo::attack},
        {Army::Giant, 0, &SkillInfo::attackspeed},  {Army::BearRider, 1, &SkillInfo::attackspeed},
        {Army::Wolf, 0, &SkillInfo::movespeed},     {Army::Wolf, 1, &SkillInfo::attackspeed},
    };
    for (const auto& [army, row, value] : harmful) EXPECT_LT(kindOf(army).SkillInfo[row].*value, 0) << enumName(army);

    const std::pair<Army, float> bonusDistances[] = {{Army::Musketeer, 20}, {Army::M16, 20}, {Army::Minigun, 25}};
    for (const auto& [army, distance] : bonusDistances) EXPECT_GT(kindOf(army).hitDistance, distance) << enumName(army);
}

TEST_F(TableContent, LevelsAreNumberedAsTheServerNamesThem) {
    std::size_t index = 0;
    int chapter = 0;
    // The index runs on across chapters while the number starts again. Level 2_1 has index 30 and
    // Id 31, and the four sizes add up to 115 levels.
    for (int size : {30, 40, 35, 10}) {
        ++chapter;
        for (int number = 1; number <= size; ++number, ++index) {
            const LevelValues& level = levels.at(index);
            EXPECT_EQ(level.Id, index + 1);
            EXPECT_EQ(level.Id, levelId(chapter, number));
            EXPECT_EQ(level.Name, fmt::format("{}_{}", chapter, number));
            EXPECT_EQ(level.Unit, chapter);
            // Neighbours must differ in their battlefield, also from the last level of one chapter
            // to the first of the next. The test for index 0 comes first, so that nothing is read
            // before the start of the list.
            EXPECT_TRUE(isBattlefield(level.design) && (index == 0 || level.design != levels[index - 1].design));
        }
    }
    // The loop would not notice surplus rows at the end, but this does.
    EXPECT_EQ(levels.size(), index);
}

TEST_F(TableContent, EnemiesStandApartOnTheClearPartOfTheirHalf) {
    for (const LevelValues& level : levels) {
        SCOPED_TRACE(level.Name);
        EXPECT_FALSE(level.ArmySetUp.empty());
        for (const LevelsArmyValues& unit : level.ArmySetUp) {
            EXPECT_TRUE(kindOf(unit.armyValue).hasLevel(unit.statsLvL));
            EXPECT_TRUE(unit.position.x > 4 && unit.position.x < 50 && std::abs(unit.position.z) < 22);
            const auto touches = [&](const auto& other) { return glm::distance(unit.position, other.position) < 1.5f; };
            // A unit is at distance 0 from itself and so counts once. A second match is another
            // unit closer than 1.5.
            EXPECT_EQ(std::ranges::count_if(level.ArmySetUp, touches), 1);
        }
    }
}

TEST_F(TableContent, TheCampaignGivesEveryCard) {
    // These two cards are counted without being a reward in any level. The set ignores repeats, so
    // its size in the end is the number of different kinds.
    std::set<int> cards{int(Army::Man), int(Army::Camel)};
    for (const LevelValues& level : levels) {
        EXPECT_FALSE(level.rewards.empty()) << level.Name;
        for (const pb::Prop& reward : level.rewards) {
            // Random cards do not count here, since they promise no particular kind.
            if (isArmyId(reward.Id)) cards.insert(reward.Id);
            const bool money = reward.Id == int(Currency::Coin) || reward.Id == int(Currency::Diamond);
            EXPECT_TRUE(*reward.Num > 0 && (money || isArmyId(reward.Id) || isRandomCardId(reward.Id))) << level.Name;
        }
    }
    EXPECT_EQ(cards.size(), armyKindCount);
}

TEST_F(TableContent, TheFirstLevelAffordsWhatTheGuideAsksFor) {
    const LevelValues& first = levels.front();
    EXPECT_GE(first.availableArmy, 7);
    EXPECT_GE(first.availableGold, first.availableArmy * kindOf(Army::Man).price);
    // With room for 7 this asks for the price of one camel, with room for 8 for two. The gold has
    // to cover each of the two purchases by itself, not both together.
    EXPECT_GE(first.availableGold, (first.availableArmy - 6) * kindOf(Army::Camel).price);
}

TEST_F(TableContent, ChestsListTheirContentsInTheOrderThatTheScreensRead) {
    int id = int(Treasure::Small);
    for (const ClientBoxInfo& chest : loadTable<ClientBoxInfo>(tables::chests)) {
        SCOPED_TRACE(chest.id);
        // The expected number moves on with each row, so the chests must follow one another
        // without a gap. After the last row it is one past the last chest, which the check at the
        // end uses to find missing or surplus rows.
        EXPECT_EQ(chest.id, id++);
        std::vector<int> contents;
        for (const PropShowInfo& prop : chest.Props) contents.push_back(prop.id);
        EXPECT_EQ(contents, (std::vector{10001, 50001, 50002, 50003, 50004}));
        EXPECT_TRUE(chest.unlockTime > 0 && chest.unlockTime < 1440);
        // Above 60 the time must be a multiple of 30: 90 passes, 100 does not.
        EXPECT_TRUE(chest.unlockTime <= 60 || chest.unlockTime % 30 == 0);
        EXPECT_GT(chest.price, 0);
    }
    EXPECT_EQ(id, int(Treasure::King) + 1);
}

TEST_F(TableContent, RankRewardsAreFiftyPointsApartAndFramedByQuality) {
    int score = 0;
    for (const BattleGiftInfo& row : loadTable<BattleGiftInfo>(tables::rankRewards)) {
        // The expected score grows inside the check, which evaluates its arguments once: 50 for
        // the first row, 100 for the second.
        EXPECT_EQ(row.battleScore, score += 50);
        // Frames count from 1 and qualities from 0, so a coin has level 1 and a diamond level 4.
        for (const RewardInfo& reward : row.rewards) EXPECT_EQ(reward.level, qualityOf(reward.propId) + 1);
    }
}

}  // namespace
}  // namespace vexa
