/*
 * Checks what the game keeps between starts: settings, account, currencies, cards, stars and
 * unlocked bosses. The stores work through static functions on top of the shared preferences, so a
 * test can save through a store and read the raw key, or plant a raw value and see how the store
 * reads it. The last test covers the text form of a stat and touches no storage.
 */
#include <gmock/gmock.h>

#include "data/ArmyInspector.h"
#include "data/store/LocalStore_Account.h"
#include "data/store/LocalStore_Players.h"
#include "data/store/LocalStore_Saves.h"
#include "data/store/LocalStore_Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "net/protocol/LobbyRecords.h"
#include "support/EngineTest.h"

namespace vexa {
namespace {

using testing::ElementsAre;

// Calling startScene twice in one test plays a second start of the game, with the preferences of
// the first still in place.
class SaveStore : public EngineTest {
protected:
    /// Returns what the start wrote to the log.
    std::vector<std::string> startScene() {
        std::vector<std::string> lines;
        // The listener lives until the function returns, so it hears the lines of this load and
        // nothing later.
        const log::Listener listener([&](log::Level, std::string_view line) { lines.emplace_back(line); });
        loadScene(R"(Store {
            +LocalStore_Players { Players_SetUp = [{ columnName = Wolf_Boss; price = 9 }, { columnName = Rhino_Boss }] }
            +FirstSave_SetUp { localStore_Players = @. }
        })");
        return lines;
    }
};

TEST_F(SaveStore, DefaultsAreCreatedOnceAndNeverOverwrite) {
    EXPECT_THAT(startScene(), ElementsAre("LocalStore Settings Created", "LocalStore Account Created",
                                          "LocalStore Saves Created", "LocalStore Players Created"));
    EXPECT_TRUE(LocalStore_Settings::LoadSoundSetUp() && LocalStore_Settings::LoadMusicSetUp());
    EXPECT_TRUE(LocalStore_Saves::LoadRunOnlyOnce());
    EXPECT_EQ(LocalStore_Account::LoadHeadID(), 40001);
    EXPECT_EQ(LocalStore_Account::LoadGuildID(), 0);

    LocalStore_Settings::SaveMusicSetUp(false);
    // A stored 2 is neither of the usual values. It must read as off and must survive the next
    // start.
    preferences().setInt("SoundSetUp", 2);
    // This number needs more than 32 bits, so it would come back changed if it were cut to an int
    // on the way.
    LocalStore_Account::SaveGuildID(1LL << 40);
    LocalStore_Players::UnLockPlayer("Rhino_Boss");
    EXPECT_THAT(startScene(), ElementsAre("LocalStore Saves Created"));
    EXPECT_FALSE(LocalStore_Settings::LoadSoundSetUp() || LocalStore_Settings::LoadMusicSetUp());
    EXPECT_EQ(LocalStore_Account::LoadGuildID(), 1LL << 40);

    auto& bosses = find<LocalStore_Players>("Store");
    // Sorting brings the unlocked boss to the front, while its index still tells its place in the
    // list as set up, counted from 0.
    bosses.Sort();
    EXPECT_EQ(bosses.Players_SetUp[0].status, "unlocked");
    EXPECT_EQ(bosses.Players_SetUp[0].index, 1);
    EXPECT_EQ(bosses.Players_SetUp[1].status, "locked");
}

TEST_F(SaveStore, TheServersTotalsReplaceTheStoredOnes) {
    LocalStore_Saves::ReCoins(999);
    LocalStore_Saves::SavePropDatas({{.Id = 10001, .Num = 5},
                                     {.Id = 10002, .Num = 120},
                                     {.Id = 90001, .Num = 7},
                                     {.Id = 40012, .Num = 4},
                                     {.Id = 40099, .Num = 2},
                                     {.Id = 60001, .Num = 1, .expireDate = 1234}});
    // A negative amount is a cost: 120 from the server less 50 leaves 70.
    LocalStore_Saves::SaveConsumables(-50);
    EXPECT_EQ(LocalStore_Saves::LoadCoins(), 5);
    EXPECT_EQ(LocalStore_Saves::LoadConsumables(), 70);
    EXPECT_EQ(LocalStore_Saves::LoadGoldBar(), 7);
    EXPECT_EQ(preferences().getInt("KnightCount"), 4);
    // 40012 is a known kind, so its count is kept under the name Knight. 40099 is none, and its
    // number becomes the key.
    EXPECT_EQ(preferences().getInt("40099Count"), 2);
    EXPECT_EQ(LocalStore_Saves::MonthCardTime, 1234);
}

TEST_F(SaveStore, StarsNeverFallAndChapterRewardsFollowTheirMissions) {
    preferences().setInt("level106", 7);
    // Chapters before the fourth hold 30 + 40 + 35 = 105 levels, so level 1 of chapter 4 is number
    // 106, and level 5 of chapter 2 is 35. There is no chapter 9, and its entry must not land on
    // another level.
    LocalStore_Saves::SaveLevelDatas({{2, 5, 3}, {2, 5, 2}, {4, 1, 1}, {9, 1, 3}});
    EXPECT_EQ(preferences().getInt("level35"), 3);
    EXPECT_EQ(LocalStore_Saves::LoadLevelStarts(106), 1) << "an impossible value is replaced";
    EXPECT_EQ(LocalStore_Saves::LoadLevelStarts(1), 0);

    LocalStore_Saves::SaveLevelRewardsGet({{1, 0, true}, {2, 0, true}, {3, 0, false}});
    EXPECT_FALSE(preferences().hasKey("LevelRewardsGet0"));
    EXPECT_EQ(preferences().getInt("LevelRewardsGet1"), 1);
    EXPECT_TRUE(LocalStore_Saves::LoadLevelRewardsGet(2));
    EXPECT_FALSE(LocalStore_Saves::LoadLevelRewardsGet(3));
}

TEST_F(SaveStore, ACardsLevelStaysWithinItsRows) {
    ArmyInspector knight;
    knight.army = Army::Knight;
    knight.name = "骑士";
    knight.StatsValuesLvL.resize(10);
    preferences().setInt("Knight", 8);
    knight.InitTroopSaveStats();
    EXPECT_TRUE(preferences().hasKey("KnightCount"));
    EXPECT_FALSE(knight.UpgradeStats());
    EXPECT_TRUE(knight.UpgradeStats());
    // Starting from a stored 8, a third upgrade would lead past the ten rows, so it must change
    // nothing.
    knight.UpgradeStats();
    EXPECT_EQ(knight.ReturnTroopInfo(), "骑士 等级 10");
    knight.SaveStatsLvL(-3);
    EXPECT_EQ(knight.LoadStatsLvL(), 0);
}

TEST(StatText, ShowsTwoDecimalsAtMost) {
    EXPECT_EQ(statText(200), "200");
    EXPECT_EQ(statText(8.3f), "8.3");
    // Both 0.125 and 0.375 are exact in binary and lie halfway between two results. The tie goes
    // to the even digit: 0.12 and 0.38.
    EXPECT_EQ(statText(0.125f), "0.12");
    EXPECT_EQ(statText(0.375f), "0.38");
}

}  // namespace
}  // namespace vexa
