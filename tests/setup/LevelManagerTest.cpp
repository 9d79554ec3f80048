/*
 * Drives the set-up manager with the real unit and level tables, from placing units to whole
 * battles. Most tests open a game mode through the fixture, place units by touch or by
 * coordinates, and then compare budgets, army totals and the units themselves. Battles are run
 * until the controller has an outcome. Two last tests load the manager anew, to see its
 * environments and its refusal of bad tables. Online, the lists and counts named after player and
 * enemy mean the blue and red sides, while gold and price totals follow the local player's view.
 */
#include <gmock/gmock.h>

#include <limits>

#include "battle/animation/AnimationDriver.h"
#include "battle/controller/GameController.h"
#include "battle/unit/BotAttack.h"
#include "battle/unit/BotInfo.h"
#include "battle/unit/BotMovement.h"
#include "data/records/Tables.h"
#include "data/store/LocalStore_Saves.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/nav/PathGraph.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"
#include "setup/Level_Manager.h"
#include "support/EngineTest.h"

namespace vexa {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The set-up manager with the real tables, units and battle, under a camera, and without any screen.
class LevelManager : public EngineTest {
protected:
    void SetUp() override {
        // The camera looks almost straight down, so a ground point can be turned into the screen
        // point that a touch needs. The rock's box spans four units around -20:20, where one test
        // tries to place a unit.
        loadScene(R"(
            Data : setup/manager.Data {}
            Level_Manager : setup/manager.Field { +Level_Manager { AutoAction_Toggle = @Auto } }
            Battle : battle/Battle {}
            Auto { +Toggle { on = true } }
            Camera { position = 0 90 -10; rotation = 85 0 0; +Camera {} }
            Rock { layer = Obstacles; position = -20 0 20; +BoxCollider { size = 4 } })");
        manager = &find<Level_Manager>("Level_Manager");
        loadPathGraph(resources::read("ADate/Forest.bytes"));
        step();
    }

    // Only Levels takes its gold and its unit limit from the current level, so a test that wants
    // other numbers must set them after this call. The other modes are given theirs by the tests.
    void open(GameMode mode, bool blueArea, bool redArea) {
        manager->gameMode = mode;
        manager->SetPlayerQuad(blueArea);
        manager->SetEnemyQuad(redArea);
        if (mode == GameMode::Levels) manager->GetAvailableValues();
    }
    // Each side may spend 1000 and place two units. The tests count what is spent from that 1000
    // in the temp amounts.
    void openOnline(bool blue) {
        manager->isPlayer = blue;
        manager->multiArmyNumber = 2;
        manager->userAvailableGold = manager->enemyAvailableGold = 1000;
        manager->ResetMultiplayer();
        open(GameMode::Multiplayer, blue, !blue);
    }
    // Level 0 stands for a card that is still locked.
    void choose(Army army, int level) {
        kind(army).SaveStatsLvL(level);
        manager->SetValuesArmyInspector(kind(army));
    }
    // Goes through the screen as a finger would. True means that a unit was placed; both a refusal
    // and a removal give false. With isFirst false the touch counts as a finger held down.
    bool touch(float x, float z, bool isFirst = true) {
        return manager->AddRemoveArmy(Vec2(Camera::main()->worldToScreenPoint({x, 0, z})), isFirst);
    }
    /// Tries `count` free spots in a rank and returns how many took a unit.
    int placeRank(float x, int count) {
        int placed = 0;
        // The places are 3 apart from z = -20 on: -20, -17, -14. A refused try moves on as well,
        // so a rank may have gaps.
        for (int i = 0; i < count; ++i) placed += manager->placeArmyAt(x, float(i) * 3 - 20);
        return placed;
    }
    // Both armies are spawned between the reset and the finalizing of the bot list, and the battle
    // begins only then. The controller's list then holds the placed units and the level's army
    // together.
    void startLevelBattle() {
        manager->ResetBotList();
        manager->ResetLevelsArmy();
        manager->SpawnPlayerArmy();
        manager->SpawnLevelsArmy();
        manager->FinalizeBotList();
        manager->gc->Begin();
    }
    ArmyInspector& kind(Army army) { return *manager->getArmyInspector(army); }
    int price(Army army) { return kind(army).price; }
    static Vec3 placeOf(const BotInfo* unit) { return unit->unitObject->position(); }

    Level_Manager* manager = nullptr;
};

TEST_F(LevelManager, TheValuesThatThePlayerReadsAreThoseOfTheTemplates) {
    for (const ArmyInspector& listed : manager->Armys) {
        SCOPED_TRACE(listed.id);
        // The listed speed is 10 divided by the rest time. The tolerance leaves room for rounding
        // to one decimal: a rest of 1.5 gives 6.67, and 6.7 would pass.
        const auto& movement = listed.GO->require<BotMovement>();
        EXPECT_NEAR(listed.ReturnFinalStats(1).attackSpeedFinal,
                    10 / movement.object().require<AnimationDriver>().restTime, 0.051);
        EXPECT_EQ(listed.penetration, listed.GO->require<BotAttack>().penetration);
        // The distance must agree only for units that fight from afar.
        EXPECT_TRUE(movement.isMelee || listed.hitDistance == movement.hitDistance);
    }
}

TEST_F(LevelManager, EveryLevelsArmyCouldBePlacedByHand) {
    for (const LevelValues& level : manager->LevelsValues) {
        for (const auto& [army, position, cardLevel] : level.ArmySetUp) {
            // Asked before the unit is added, so each position is tested against the units of the
            // same army that already stand there.
            EXPECT_TRUE(manager->CanPlaceArmy(army, position.x, position.z))
                << level.Name << " at " << position.x << ":" << position.z;
            manager->addUnit(army, cardLevel, position);
        }
        // Otherwise the next level's units would be refused for standing on these.
        manager->ResetEnemyArmy();
    }
}

TEST_F(LevelManager, PoolsGrowWithUniqueNamesAndReuseTheFirstFreeUnit) {
    std::vector<BotInfo*> units;
    // Two more than the pool holds, so the last two units have to be created on demand.
    for (int i = 0; i < manager->troopsNumber + 2; ++i) {
        units.push_back(&manager->addUnit(Army::Guard, 1, {-5, 0, float(i) * 3}));
        EXPECT_EQ(units.back()->unitObject->name, "Guard " + std::to_string(i));
    }
    // The ready-made pools of all kinds use up troopsNumber * armyKindCount ids and the two extra
    // units continue from there. With 3 units of 4 kinds the last would be 14.
    EXPECT_EQ(units.back()->sendID, manager->troopsNumber * armyKindCount + 2);
    EXPECT_EQ(manager->RemovePlayerArmyList("Guard 1").botInfo, units[1]);
    // All the other guards are in use, so the one just removed must come back instead of a new
    // one. It is not placed by this, which is why removing it again finds nothing.
    EXPECT_EQ(manager->ReturnBotInfo(Army::Guard), units[1]);
    EXPECT_EQ(manager->RemovePlayerArmyList("Guard 1").botInfo, nullptr);
    EXPECT_EQ(manager->ReturnBotInfo(Army::None), nullptr);
}

TEST_F(LevelManager, ATouchPlacesOnFreeGroundAndRemovesAUnit) {
    open(GameMode::Levels, true, false);
    const int gold = manager->availableGold;
    ASSERT_TRUE(touch(-10, 5));
    const BotInfo* unit = manager->PlayerBotValues.at(0);
    EXPECT_NEAR(glm::distance(placeOf(unit), Vec3(-10, 0, 5)), 0, 0.01);
    // The blue side stands at negative x and looks towards positive x, at the enemy.
    EXPECT_NEAR(unit->unitObject->forward().x, 1, 0.01);
    EXPECT_EQ(manager->availableGold, gold - price(Army::Man));
    EXPECT_EQ(manager->AllArmyPrice, price(Army::Man));

    // A second touch at the same spot takes the unit away and returns its full price.
    EXPECT_FALSE(touch(-10, 5));
    EXPECT_FALSE(unit->unitObject->active());
    EXPECT_EQ(manager->availableGold, gold);
    EXPECT_EQ(manager->AllArmyPrice, 0);

    // A unit of the level's army can be neither removed nor turned into gold.
    const BotInfo* enemy = manager->PlaceLevelArmyValues.at(0);
    touch(placeOf(enemy).x, placeOf(enemy).z);
    EXPECT_TRUE(enemy->unitObject->active());
    EXPECT_EQ(manager->availableGold, gold);
}

TEST_F(LevelManager, AHeldFingerPlacesAtMostEveryTwentiethOfASecond) {
    open(GameMode::Custom, true, true);
    EXPECT_TRUE(touch(-10, 0));
    // No step runs between these touches. The first two held ones come too early, and either the
    // third or the fourth may end the wait; once the third succeeds, the fourth is not tried.
    EXPECT_FALSE(touch(-10, 4, false));
    EXPECT_FALSE(touch(-10, 4, false));
    EXPECT_TRUE(touch(-10, 4, false) || touch(-10, 4, false));
}

TEST_F(LevelManager, RefusedPlacementsCostNothing) {
    open(GameMode::Levels, true, false);
    // The one unit that is paid for. Gold and count are compared with this state after all the
    // refusals.
    ASSERT_TRUE(manager->placeArmyAt(-10, 0));
    const int gold = manager->availableGold;
    EXPECT_FALSE(manager->placeArmyAt(-10.3f, 0)) << "on another unit";
    EXPECT_FALSE(manager->placeArmyAt(0, 15)) << "the centre line is the enemy's";
    EXPECT_FALSE(touch(-20, 20)) << "on a rock";
    EXPECT_FALSE(touch(-55, 0)) << "outside the field";
    choose(Army::Knight, 0);
    EXPECT_FALSE(manager->placeArmyAt(-30, 0)) << "a locked card";
    EXPECT_EQ(manager->availableGold, gold);
    EXPECT_EQ(manager->CountActiveArmyPlayer(), 1);
}

TEST_F(LevelManager, EachModeHasItsOwnBudget) {
    open(GameMode::Levels, true, false);
    manager->availableGold = 3 * price(Army::Man);
    EXPECT_EQ(placeRank(-10, 5), 3);
    manager->availableGold = 9999;
    // The limit counts the units already on the field: three stand there, so a fourth fits and the
    // other tries fail.
    manager->availableArmy = 4;
    EXPECT_EQ(placeRank(-15, 5), 1);

    manager->ResetPlayerArmy();
    // Custom battles ignore gold: with none at all, each side still gets its two units, and the
    // amount stays at 0.
    manager->availableGold = 0;
    manager->customArmyNumber = 2;
    open(GameMode::Custom, true, true);
    EXPECT_EQ(placeRank(-10, 5), 2);
    EXPECT_EQ(placeRank(30, 5), 2);
    EXPECT_EQ(manager->availableGold, 0);

    manager->ResetPlayerArmy();
    manager->tutorialArmyNumber = 3;
    open(GameMode::Tutorial, true, false);
    // The tutorial places even a locked card, and at level 2, although there is still no gold.
    choose(Army::Archer, 0);
    EXPECT_EQ(placeRank(-10, 5), 3);
    EXPECT_EQ(manager->PlayerBotValues[0]->statsLvL, 2);
}

TEST_F(LevelManager, StarsFollowTheSurvivingShare) {
    // Three stars are given for 70 percent, two for 60 and for just over 30, one for exactly 30.
    // An army worth nothing, 0 of 0, must give one star without a division going wrong.
    const std::array<int, 3> cases[] = {{700, 1000, 3}, {600, 1000, 2}, {301, 1000, 2}, {300, 1000, 1}, {0, 0, 1}};
    for (const auto& [alive, placed, stars] : cases) {
        manager->EnemyRemainArmyPrice = alive;
        manager->EnemyAllArmyPrice = placed;
        EXPECT_EQ(manager->getStars(false), stars) << alive;
    }
}

TEST_F(LevelManager, ARetryReplaysTheArmyAtItsNewLevelAndCountsItAfresh) {
    open(GameMode::Levels, true, false);
    ASSERT_EQ(placeRank(-10, 2), 2);
    startLevelBattle();
    EXPECT_EQ(manager->gc->bots.size(), 2 + manager->currentLevel().ArmySetUp.size());
    // Two men are meant to lose against the level's army; the count only keeps an undecided battle
    // from running for ever.
    for (int i = 0; i < 90 && !manager->gc->outcome; ++i) run(1);
    ASSERT_EQ(manager->gc->outcome, BattleResult::Defeat);

    manager->gc->ResetEverything();
    kind(Army::Man).SaveStatsLvL(4);
    // The budget is refilled before the remembered army is placed again, so its two units are paid
    // for exactly once.
    manager->GetAvailableValues();
    manager->SpawnArmyUsedValues();
    ASSERT_EQ(manager->CountActiveArmyPlayer(), 2);
    // The second place of the rank: 1 * 3 - 20.
    EXPECT_EQ(placeOf(manager->PlayerBotValues[1]), Vec3(-10, 0, -17));
    EXPECT_EQ(manager->PlayerBotValues[1]->statsLvL, 4);
    EXPECT_EQ(manager->availableGold, manager->currentLevel().availableGold - 2 * price(Army::Man));
    // The losses of the first battle must no longer count, or the share of survivors would be
    // lower.
    EXPECT_EQ(manager->getStars(true), 3);
}

TEST_F(LevelManager, TheGuidesCamelsWinTheFirstLevel) {
    open(GameMode::Levels, true, false);
    choose(Army::Camel, 1);
    // Six fewer than the level allows, so the win does not depend on a full army.
    const int camels = manager->availableArmy - 6;
    ASSERT_EQ(placeRank(-10, camels), camels);
    startLevelBattle();
    for (int i = 0; i < 120 && !manager->gc->outcome; ++i) run(1);
    EXPECT_EQ(manager->gc->outcome, BattleResult::Win);
}

TEST_F(LevelManager, ARedPlayerKeepsTheirOwnHalfAndTotals) {
    openOnline(false);
    // Negative x is the blue half, so a red player is refused there. On their own half two of five
    // tries fit the limit.
    EXPECT_EQ(placeRank(-10, 1), 0);
    EXPECT_EQ(placeRank(10, 5), 2);
    // The opponent is blue here, so these units are found in the player lists. 77 and 78 are the
    // ids by which they are removed later.
    manager->AddEnemyValuesMultiPlayer(int(Army::Knight), 77, 3, -10, 0);
    manager->AddEnemyValuesMultiPlayer(int(Army::Camel), 78, 1, -10, 10);
    ASSERT_EQ(manager->CountActiveArmyPlayer(), 2);
    EXPECT_TRUE(manager->PlayerBotValues[0]->isPlayer);
    EXPECT_EQ(manager->PlayerBotValues[0]->statsLvL, 3);

    touch(-10, 0);
    EXPECT_EQ(manager->CountActiveArmyPlayer(), 2) << "the opponent's unit";
    manager->isPlayerReady = true;
    touch(10, -20);
    EXPECT_EQ(manager->CountActiveArmyEnemy(), 2) << "after declaring ready";

    // No unit has the id 5, so this must change nothing.
    manager->RemoveEnemyValuesMultiPlayer(5);
    manager->RemoveEnemyValuesMultiPlayer(77);
    // The opponent's total counts the blue units, although they stand in the player lists: only
    // the camel is left of it.
    EXPECT_EQ(manager->EnemyAllArmyPrice, price(Army::Camel));
    EXPECT_EQ(manager->tempEnemyAvailableGold, 1000 - price(Army::Camel));
    // Clears the blue side, here the opponent's. The local player's two men and what they cost are
    // untouched.
    manager->ResetPlayerArmy();
    EXPECT_EQ(manager->EnemyAllArmyPrice, 0);
    EXPECT_EQ(manager->AllArmyPrice, 2 * price(Army::Man));
    EXPECT_EQ(manager->tempUserAvailableGold, 1000 - 2 * price(Army::Man));
}

TEST_F(LevelManager, SenselessPlacementsOfTheOpponentAreDropped) {
    openOnline(true);
    // In turn: an unknown kind, levels below and above the range, and two impossible coordinates.
    // NaN makes every ordering comparison false, so a check for values beyond the limits would let
    // it through.
    manager->AddEnemyValuesMultiPlayer(40038, 1, 1, 5, 0);
    manager->AddEnemyValuesMultiPlayer(40001, 1, 0, 5, 0);
    manager->AddEnemyValuesMultiPlayer(40001, 1, 11, 5, 0);
    manager->AddEnemyValuesMultiPlayer(40001, 1, 1, std::numeric_limits<float>::quiet_NaN(), 0);
    manager->AddEnemyValuesMultiPlayer(40001, 1, 1, 5, std::numeric_limits<float>::infinity());
    EXPECT_EQ(manager->CountActiveArmyEnemy(), 0);
    EXPECT_EQ(manager->tempEnemyAvailableGold, 1000);
}

TEST_F(LevelManager, TheFirstLevelWithoutStarsIsTheHighestOpenOne) {
    // Before the stars are first read the answer is -1; after a reading that finds none it is 0,
    // as at the end of this test.
    EXPECT_EQ(manager->GetHighestLevelId(), -1);
    for (int id = 1; id <= 5; ++id) LocalStore_Saves::SaveLevelStarts(id, 2);
    manager->refreshLevelStars();
    EXPECT_EQ(manager->highestLevel().Id, 6);
    EXPECT_EQ(manager->UnitCount, 4);
    // Five levels with two stars each. At three stars a level, the 90 below means thirty levels in
    // the unit.
    EXPECT_EQ(manager->GetUnitAllFinishStars(1), 10);
    EXPECT_EQ(manager->GetUnitAllStars(1), 90);
    // Any index far from the right one, to show that the selection moves it. Ids begin at 1 and
    // indexes at 0, so level 6 is at index 5.
    manager->levelIndex = 40;
    manager->selectHighestOpenLevel();
    EXPECT_EQ(manager->levelIndex, 5);

    for (const LevelValues& level : manager->LevelsValues) LocalStore_Saves::SaveLevelStarts(level.Id, 1);
    manager->refreshLevelStars();
    manager->selectHighestOpenLevel();
    // With stars on every level none is left to open, and the next level must still be a valid
    // index.
    manager->NextLevel();
    EXPECT_EQ(manager->levelIndex, 114);
    manager->SetTargetLevel();
    EXPECT_EQ(manager->levelIndex, 0);

    // The saved stars are gone with the preferences, so a refresh must also forget the ones it
    // read before.
    preferences().deleteAll();
    manager->refreshLevelStars();
    EXPECT_EQ(manager->GetHighestLevelId(), 0) << "another account starts from the beginning at once";
}

TEST_F(LevelManager, CardsSortByQualityOrLevelWithLockedOnesLast) {
    GameObject& list = world().create("Cards");
    std::vector<Ref<GameObject>> cards;
    for (const auto& [army, level] : {std::pair{Army::Wolf, 0}, {Army::Man, 5}, {Army::Knight, 2}, {Army::Camel, 6}}) {
        kind(army).SaveStatsLvL(level);
        cards.push_back(world().create("Card", &list));
        // The picture is all that tells which kind of unit a card shows.
        world().create("ArmyImg", cards.back()).add<Image>().setSprite(kind(army).SP);
    }
    const auto places = [&](int type) {
        manager->SortArmys(cards, type);
        std::vector<int> found;
        for (GameObject* card : cards) found.push_back(card->siblingIndex());
        return found;
    };
    // Each number is the place of one card, in the order wolf, man, knight, camel. By quality the
    // knight leads, then camel and man; by level it is camel 6, man 5, knight 2. The wolf at level
    // 0 is last both times.
    EXPECT_EQ(places(0), (std::vector{3, 2, 0, 1}));
    EXPECT_EQ(places(1), (std::vector{3, 1, 2, 0}));
}

TEST_F(LevelManager, TheDeveloperModesFillColumnsFromTheCentreOutwards) {
    manager->armyCount = 14;
    manager->ProfileArmy();
    // This mode starts the battle by itself, without the calls of startLevelBattle.
    EXPECT_TRUE(manager->gc->canPlay);
    EXPECT_EQ(placeOf(manager->gc->player_bots.at(12)), Vec3(-3, 0, -30));
    EXPECT_EQ(placeOf(manager->gc->enemy_bots.at(13)), Vec3(8, 0, 30));

    // Clears the fourteen units a side, so that the indexes below mean the new armies.
    manager->gc->ResetEverything();
    manager->xPosBalance = 10;
    manager->PlayerBalance.assign(8, {Army::Man, 1});
    manager->EnemyBalance.assign(1, {Army::Giant, 9});
    manager->SpawnBalance();
    EXPECT_EQ(placeOf(manager->gc->player_bots.at(7)), Vec3(-15, 0, 15));
    EXPECT_EQ(placeOf(manager->gc->enemy_bots.at(0)), Vec3(15, 0, 15));
    EXPECT_EQ(manager->gc->enemy_bots[0]->statsLvL, 9);
}

class LevelManagerStart : public EngineTest {};

TEST_F(LevelManagerStart, OneEnvironmentAtATimeIsShownWithItsLook) {
    loadScene("Data : setup/manager.Data {}\nLevel_Manager : setup/manager.Level_Manager {}");
    auto& manager = find<Level_Manager>("Level_Manager");
    // The environments arrive over several steps, and none may be looked up before they are all
    // there.
    for (int i = 0; i < 60 && !manager.environmentsLoaded(); ++i) step();
    EXPECT_FALSE(find("Forest Environment").active());

    for (std::string name : {"Icy", "Island", "Volcano", "Arena", "Forest"}) {
        // Looked up before the change, since customDesign names the next design afterwards. The
        // old environment is only hidden, so the reference stays valid.
        const GameObject& before = find(std::string(enumName(manager.customDesign)) + " Environment");
        manager.ChangeLevelDesignCustom();
        manager.SetLevelDesignCustom();
        EXPECT_TRUE(find(name + " Environment").active());
        EXPECT_FALSE(before.active());
    }
    // Forest came last, after the designs had gone round once, so its fog must be the one in use.
    EXPECT_EQ(atmosphere().fogColor, manager.LevelsDesignValues[1].FogColor);
    // The value 9 is not kept; Forest is taken in its place.
    manager.ChangeLevelDesignMultiplayer(LevelDesign(9));
    EXPECT_EQ(manager.multiplayerDesign, LevelDesign::Forest);
}

TEST_F(LevelManagerStart, AUnitTableThatDoesNotFitStopsTheStart) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"id": "Tank", "StatsValuesLvL": [{}]}])", "unknown value 'Tank'"},
        {R"([{"id": "40001", "StatsValuesLvL": [{}]}])", "ArmyPerfab/40001"},
        {R"([{"id": "Man", "StatsValuesLvL": [{}]}])", "needs SpearMan"},
    };
    const std::string good = resources::read("Json/ArmyAes.txt");
    for (const auto& [table, reason] : cases) {
        // The table is encrypted like the real one, so that loading gets as far as its contents.
        resources::define("Json/ArmyAes.txt", AESEncrypt(table, defaultTableKey));
        EXPECT_THAT([] { loadScene("Data : setup/manager.Data {}\nLevel_Manager : setup/manager.Field {}"); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("Json/ArmyAes"), HasSubstr(reason))));
    }
    resources::define("Json/ArmyAes.txt", good);  // Resources outlive the test.
}

}  // namespace
}  // namespace vexa
