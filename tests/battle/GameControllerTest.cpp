/*
 * Checks how a battle is run: when a side counts as beaten, how targets are found and exchanged,
 * where a scripted flight goes, and whether a fight repeats exactly. Most tests stage a few units,
 * advance by seconds with run or by frames with step, and then read the controller or the units by
 * their index in the staged list. A unit's side follows from its x: negative is blue, positive is
 * red. The determinism tests compare checksums of whole fights instead, so whatever leaks from one
 * battle into the next shows up as a different number.
 */
#include <algorithm>

#include "battle/StagedBattle.h"
#include "battle/flight/BotFly.h"
#include "engine/platform/Window.h"
#include "harness/Ranks.h"

namespace vexa {
namespace {

using enum Army;
using enum BattleResult;
using GameControllerTest = StagedBattle;

TEST_F(GameControllerTest, AnEmptySideEndsTheBattleAfterTwoSecondsAsTheLocalPlayerSeesIt) {
    const struct {
        std::vector<Unit> units;
        bool commandsBlue;
        BattleResult result;
    } cases[] = {{{{Man, -9}}, true, Win},
                 {{{Man, -9}}, false, Defeat},
                 {{{Man, 9}}, true, Defeat},
                 {{{Man, 9}}, false, Win},
                 {{}, true, Draw}};
    for (const auto& [units, commandsBlue, result] : cases) {
        harness.levels().isPlayer = commandsBlue;
        stage(units);
        // 1.9 and then 0.2 seconds bracket the two-second delay: play must still be on at 1.9 and
        // over at 2.1.
        run(1.9f);
        EXPECT_TRUE(gc.canPlay);
        run(0.2f);
        EXPECT_EQ(gc.outcome, result);
        EXPECT_FALSE(gc.canPlay);
    }
}

TEST_F(GameControllerTest, EveryDeathAfterAWipeOutPutsTheResultOffAndIsPaidByItsOwner) {
    stage({{Man, -40}, {Camel, -40, 9}, {Archer, 40}});
    Level_Manager& levels = harness.levels();
    levels.isPlayer = false;
    kill(2);
    run(1.5f);
    kill(0);
    // Killing the same unit again must not charge its price twice, which the check of
    // EnemyRemainArmyPrice below would reveal.
    kill(0);
    run(1.9f);
    EXPECT_FALSE(gc.outcome);
    run(0.2f);
    EXPECT_EQ(gc.outcome, Defeat);
    EXPECT_EQ(levels.RemainArmyPrice, -info(2).armyInspector->price);
    EXPECT_EQ(levels.EnemyRemainArmyPrice, -info(0).armyInspector->price);

    // The first outcome stands; a later call with another result is ignored.
    gc.GameOver(Win);
    EXPECT_EQ(gc.outcome, Defeat);
    unit(1).ReceiveDamage(1e6f, nullptr, 0, false);
    EXPECT_FALSE(unit(1).isDead) << "nobody is hurt once the battle is over";
}

TEST_F(GameControllerTest, TowersOutOfEachOthersReachFallOnceTheyAreAlone) {
    stage({{MageTower, -45}, {MageTower, 45}, {Man, 45, 20}});
    run(2.5f);
    // The man keeps the battle from being one of towers alone. The wait for their fall therefore
    // starts with his death, not with the 2.5 seconds before it.
    kill(2);
    run(1.9f);
    EXPECT_FALSE(unit(0).isDead);
    EXPECT_TRUE(within(3, [&] { return gc.outcome == Draw; }));

    // The flag must be down again in the next battle, where the towers stand 18 apart instead of
    // 90.
    stage({{MageTower, -9}, {MageTower, 9}});
    EXPECT_FALSE(gc.stationaryDestroyed);
}

TEST_F(GameControllerTest, NothingPendingFromABattleThatWasResetStrikesTheNext) {
    // Resets in the middle of a battle and starts another without a pause. Three seconds outlast
    // the two-second delay, so an ending still pending from the old battle would strike the new
    // pair of men.
    const auto startNextAtOnce = [&] {
        gc.ResetEverything();
        BotInfo& blue = harness.levels().addUnit(Man, 1, {-45, 0, 0});
        harness.levels().addUnit(Man, 1, {45, 0, 0});
        harness.levels().beginBattle();
        run(3);
        EXPECT_FALSE(blue.botMovement->isDead);
        EXPECT_TRUE(gc.canPlay);
    };
    // The first case leaves a fall of the towers pending, the second the victory of a lone man.
    stage({{MageTower, -45}, {MageTower, 45}});
    startNextAtOnce();
    stage({{Man, -9}});
    startNextAtOnce();
}

TEST_F(GameControllerTest, OnlyAClearlyCloserOrALivingEnemyTakesOver) {
    stage({{MageTower, -45}, {MageTower, 40, 9}, {MageTower, 40, -9}, {Man, 49, 29}});
    // Units 1 and 2 start equally far from the blue tower. A lead of 0.05 is too small to change
    // its target and 0.2 is enough, which keeps targets from flickering between near equals.
    const auto targetAfterMovingTheOtherBy = [&](float closer) {
        object(2).setPosition({40 - closer, 0, -9});
        step(4);
        return info(0).closestEnemy.enemy;
    };
    EXPECT_EQ(targetAfterMovingTheOtherBy(0.05f), &info(1));
    EXPECT_EQ(targetAfterMovingTheOtherBy(0.2f), &info(2));
    kill(2);
    // The stored enemy has just died, so there is no target until the search has run again and
    // settled on the farther, living tower.
    EXPECT_EQ(GameController::GetNearestTarget(info(0)), nullptr);
    step(4);
    EXPECT_EQ(unit(0).targetEnemy.get(), &unit(1));
}

TEST_F(GameControllerTest, TheSearchChecksAHundredPairsAFrameAfterItsFirstPass) {
    std::vector<Unit> units;
    for (int i = 0; i < 20; ++i) units.insert(units.end(), {{Man, -45, i * 3.0f - 30}, {Man, 45, i * 3.0f - 30}});
    stage(units);
    const auto paired = [&] {
        return std::ranges::count_if(gc.player_bots, [](auto* bot) { return bot->closestEnemy.enemy; });
    };
    EXPECT_EQ(paired(), 20);
    // With the targets cleared, one frame serves 5 blue units, as 5 * 20 enemies make the 100
    // pairs. The second frame brings the count to 10.
    for (BotInfo* bot : gc.player_bots) bot->closestEnemy.enemy = nullptr;
    step();
    EXPECT_EQ(paired(), 5);
    step();
    EXPECT_EQ(paired(), 10);
}

TEST_F(GameControllerTest, BothSidesWaitEquallyLongForNewTargets) {
    std::vector<Unit> units;
    for (int i = 0; i < 20; ++i) units.insert(units.end(), {{Man, -45, i * 3.0f - 30}, {Man, 45, i * 3.0f - 30}});
    stage(units);
    int blueWaited = 0, redWaited = 0;
    for (int frame = 0; frame < 100; ++frame) {
        // Clearing the targets before each frame makes the limited search fall short again and
        // again. The totals match only if neither side is favoured in the order of the search.
        for (BotInfo* bot : gc.bots) bot->closestEnemy.enemy = nullptr;
        step();
        for (BotInfo* bot : gc.bots) (bot->isPlayer ? blueWaited : redWaited) += !bot->closestEnemy.enemy;
    }
    EXPECT_EQ(blueWaited, redWaited);
}

// Two equal units face each other in mirrored places. Seeds 1 and 2 must give opposite leads, so
// the advantage goes with the seed and not with the colour.
TEST_F(GameControllerTest, NeitherColourAlwaysStrikesFirst) {
    const auto lead = [&](std::uint64_t seed) {
        return harness.run({.units = {{{Berseker}, {-4, 0}}, {{Berseker}, {4, 0}}}, .seed = seed}).blueLead();
    };
    EXPECT_NEAR(lead(1), -lead(2), 0.001f);
}

TEST_F(GameControllerTest, BigCollidersAddDistanceAndHeightAddsNone) {
    place({{Giant, -5}, {Giant, 5}});
    // The flat gap is 10 and the colliders add 1.5. If the height of 30 counted, the distance
    // would exceed 31.
    object(1).setPosition({5, 30, 0});
    EXPECT_FLOAT_EQ(GameController::CalculateDistance(info(0), info(1)), 11.5f);
}

TEST_F(GameControllerTest, ShakesWeakenWithDistance) {
    for (const auto& [distance, strength] : {std::pair{1.0f, 1.5f}, {12.5f, 0.8f}, {20.0f, 0.1f}, {25.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(gc.shakeStrength(distance), strength);
    }
}

TEST_F(GameControllerTest, TheScriptedFlightCrossesTheDensestCellAndLands) {
    // The expected values fit a grid of 8 by 8 cells, 12.5 wide, from -50 to 50. The towers at
    // (30, 3) and (33, 8) share the cell centred on (31.25, 6.25), which makes 2 of the 3 living
    // enemies; the dead man does not count. The tower at (70, -60) lies outside and is booked in
    // corner cell (7, 0).
    stage({{FireDragon, -40}, {MageTower, 30, 3}, {MageTower, 33, 8}, {MageTower, 70, -60}, {Man, 9}});
    kill(4);
    const auto cells = gc.GetFlyPath(true);
    ASSERT_EQ(cells.size(), 64u);
    EXPECT_FLOAT_EQ(cells[0].percent, 2.0f / 3);
    EXPECT_EQ(Vec2(cells[0].xPos, cells[0].zPos), Vec2(31.25f, 6.25f));
    EXPECT_EQ(std::pair(cells[1].i, cells[1].j), std::pair(7, 0)) << "units outside count for the border";

    // The flight has to work after the battle is over: past the cell's centre at height 5, then
    // down to the ground and upright again.
    gc.GameOver(Draw);
    hub(0).StartFlying();
    EXPECT_TRUE(within(15, [&] { return glm::distance(object(0).position(), Vec3(31.25f, 5, 6.25f)) < 1; }));
    run(15);
    EXPECT_NEAR(object(0).position().y, 0, 1e-3f);
    EXPECT_NEAR(object(0).up().y, 1, 1e-3f);
}

TEST(BotFlyTest, TakesTheDenseCellsNearestFirstAndTurnsBack) {
    const std::vector<FlyHeatMap> cells = {{0.6f, 0, 0, 20, 0},  {0.5f, 0, 0, 100, 0}, {0.3f, 0, 0, 105, 0},
                                           {0.15f, 0, 0, 40, 0}, {0.12f, 0, 0, 70, 0}, {0.05f, 0, 0, 130, 0},
                                           {0.25f, 0, 0, 200, 0}};
    // The points come in order of distance from the start, not of density: 40, 70, 100. The last
    // one, 90, lies 10 back from 100, which is the distance passed as the last argument.
    const std::vector<Vec3> expected = {{40, 5, 0}, {70, 5, 0}, {100, 5, 0}, {90, 5, 0}};
    EXPECT_EQ(BotFly::SetupStartingPoints({0, 5, 0}, cells, 10), expected);
    EXPECT_TRUE(BotFly::SetupStartingPoints({}, {{0, 0, 0, 90, 0}}, 10).empty());
}

using Determinism = StagedBattle;

// Every kind on both sides, formations included.
Fight everyKind(Level_Manager& levels, std::uint64_t seed) {
    std::vector<Recruit> army;
    // Three of a kind in a row give the formation skills neighbours to count.
    for (const Army kind : {SpearMan, Guard, Samurai, Spartan}) army.insert(army.end(), 3, {kind, 10});
    for (const ArmyInspector& kind : levels.Armys) army.push_back({kind.army, 10});
    Fight fight{.seed = seed, .maxSeconds = 25};
    drawUp(fight, levels, Side::Blue, army);
    drawUp(fight, levels, Side::Red, army);
    return fight;
}

TEST_F(Determinism, ABattleDependsOnItsRosterAndSeedAlone) {
    Level_Manager& levels = harness.levels();
    const Fight fight = everyKind(levels, 7);
    const FightReport first = harness.run(fight);
    ASSERT_GT(first.blue.deaths + first.red.deaths, 10);

    // A fight with another roster is broken off at an uneven time, so that its leftovers would
    // disturb the repeat if any survived.
    Fight other = mixedFight(levels, 150, 3);
    other.maxSeconds = 13.37f;
    harness.run(other);
    EXPECT_EQ(harness.run(fight).checksum, first.checksum) << "after a battle that was cut short";

    // The other device of an online match: the placements arrive red first and at other times, into other objects.
    harness.place({});
    // The decoys are added first and take up objects, so the real units end up in different ones
    // than in the first run.
    std::vector<BotInfo*> decoys;
    for (const Placement& unit : fight.units) {
        decoys.push_back(&levels.addUnit(unit.recruit.kind, 10, {unit.place.x + 1, 0, unit.place.y}));
    }
    for (const bool blue : {false, true}) {
        for (const auto& [recruit, place] : fight.units) {
            if ((place.x < 0) != blue) continue;
            levels.addUnit(recruit.kind, recruit.level, {place.x, 0, place.y});
            step();
        }
    }
    // The decoys leave their side's list by name and are switched off, so that they have no part
    // in the battle.
    for (BotInfo* decoy : decoys) {
        const std::string& name = decoy->unitObject->name;
        decoy->isPlayer ? levels.RemovePlayerArmyList(name) : levels.RemoveEnemyArmyList(name);
        decoy->unitObject->setActive(false);
    }
    run(1.234f);
    // The seed is set before the lists are rebuilt and the battle begins. The spawning order, red
    // before blue, is part of what must not matter.
    gc.seedNextBattle(fight.seed);
    levels.ResetBotList();
    levels.SpawnEnemyArmy();
    levels.SpawnPlayerArmy();
    levels.FinalizeBotList();
    run(0.41f);
    gc.Begin();
    // Rounding to the nearest whole frame matters because the quotient may fall just below it;
    // cutting it off would run one frame too few and change the checksum.
    step(int(std::lround(first.gameSeconds / Engine::frameLength)));
    EXPECT_EQ(harness.report().checksum, first.checksum) << "with another set-up";

    EXPECT_NE(harness.run(everyKind(levels, 8)).checksum, first.checksum);
}

TEST_F(Determinism, DrawingChangesNothing) {
    Fight fight = everyKind(harness.levels(), 7);
    fight.maxSeconds = 10;
    const std::uint64_t undrawn = harness.run(fight).checksum;

    engine().screenSize = {160, 90};
    Window window({.offscreen = true});
    harness.place(fight);
    harness.begin();
    // Draws frames 0, 13, 26 and so on, so that drawn and undrawn frames mix within one battle.
    for (int frame = 0; harness.step(); ++frame) {
        if (frame % 13 == 0) window.draw();
    }
    EXPECT_EQ(harness.report().checksum, undrawn);
}

}  // namespace
}  // namespace vexa
