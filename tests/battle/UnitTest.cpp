// The state machine with its movement and animation drivers, on real units.
#include <set>

#include "battle/StagedBattle.h"
#include "battle/animation/AnimationEventListener.h"
#include "battle/animation/AnimationHash.h"
#include "battle/animation/RandomAnim_Attack.h"
#include "battle/flight/BotCrash.h"
#include "battle/movement/ChariotMovement.h"
#include "battle/movement/HorseMovement.h"
#include "battle/pools/CrossPoolManager.h"
#include "battle/unit/BotAttack.h"
#include "battle/unit/BotInfoSetUp.h"
#include "battle/unit/DetectTap.h"
#include "engine/animation/Animator.h"
#include "engine/nav/PathAgent.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Layers.h"
#include "setup/screens/TapManager.h"

namespace vexa {
namespace {

using enum Army;
using enum MovementState;

class Units : public StagedBattle {
protected:
    MovementState state(int i) { return unit(i).currentMovementState; }
    bool reaches(int i, MovementState wanted, float seconds) {
        return within(seconds, [&] { return state(i) == wanted; });
    }
    /// Makes it a post that takes blows and gives none.
    void makeDummy(int i) {
        // A million points outlast the blows of these tests, so the dummy does not die and end the
        // fight early.
        unit(i).InitHeath(1e6f);
        unit(i).setEnabled(false);
    }
};

TEST_F(Units, InfantryRunsThenWalksThenStrikesAtItsInterval) {
    stage({{Man, -10}, {Man, 10}});
    makeDummy(1);
    unit(0).ResetWalkDistance = 5;
    run(1);
    EXPECT_EQ(state(0), RUN);
    // The agent gets a quarter of runSpeed when running and half of that when walking: a runSpeed
    // of 8 would give 2 and then 1.
    const float runningSpeed = unit(0).runSpeed / 4;
    EXPECT_FLOAT_EQ(hub(0).agent->maxSpeed, runningSpeed);
    ASSERT_TRUE(reaches(0, MOVE_FORWARD, 9));
    step(2);
    EXPECT_FLOAT_EQ(hub(0).agent->maxSpeed, runningSpeed / 2);
    ASSERT_TRUE(reaches(0, ATTACK, 9));
    // Without this wait the next one would hold at once, as the unit is still in ATTACK, and the
    // same blow would be timed against itself.
    ASSERT_TRUE(reaches(0, IDLE, 2));
    const float struckAt = unit(0).lastTime_Attack;
    ASSERT_TRUE(reaches(0, ATTACK, 3));
    EXPECT_NEAR(gameClock().now() - struckAt, unit(0)._timeBetweenAttacks, 0.03f);
    EXPECT_LT(unit(1).m_health, unit(1).health);
}

TEST_F(Units, ABlowHitsOnceAndIsFinishedOnTheSpot) {
    // The man at x 40 keeps the enemy side alive after kill(1) and gives the axeman somewhere to
    // run.
    stage({{AxeMan, -1.5f}, {Man, 0.5f}, {Man, 40}});
    makeDummy(1);
    ASSERT_TRUE(within(5, [&] { return unit(1).m_health < unit(1).health; }));
    // Three more steps within the same swing: a blow that counted on every frame of contact would
    // show up as a multiple of the damage.
    step(3);
    // Near a million a float moves in steps of 0.0625, so the difference cannot be exact and the
    // tolerance must be wider than that.
    EXPECT_NEAR(unit(1).health - unit(1).m_health, hub(0).botAttack->damage, 0.1f);
    kill(1);
    const Vec3 spot = object(0).position();
    // The target dies in mid-swing. The state may turn to RUN meanwhile, but until the animator
    // stops standing the body must stay within 0.05 of its spot, or it would slide.
    ASSERT_TRUE(within(1, [&] { return !object(0).require<Animator>().standing(); }));
    EXPECT_EQ(state(0), RUN);
    EXPECT_LT(glm::distance(object(0).position(), spot), 0.05f);
}

// A shooter that stands and misses for ever would never end its fight.
TEST_F(Units, EveryShooterHitsAStandingManAtEveryDistanceWithinItsReach) {
    for (const ArmyInspector& kind : harness.levels().Armys) {
        const float reach = kind.GO->require<BotMovement>().hitDistance;
        // Leaves out the kinds that strike from close by.
        if (reach < 5) continue;
        // The bound of reach + 3 makes the last distance at least the reach, and the clamp then
        // brings it just inside. A reach of 10 gives 2.6, 5.6, 8.6 and 11.6, of which the last
        // becomes 9.9.
        for (float distance = 2.6f; distance < reach + 3; distance += 3) {
            const float half = std::min(distance, reach - 0.1f) / 2;
            stage({{kind.army, -half}, {Man, half}});
            makeDummy(1);
            EXPECT_TRUE(within(15, [&] { return unit(1).m_health < unit(1).health; })) << kind.id << " at " << 2 * half;
            unit(1).setEnabled(true);
        }
    }
}

TEST_F(Units, AnArcherTurnsToATargetBehindItAndWalksOnWhileATreeHidesIt) {
    stage({{Archer, -5}, {Man, 5}});
    makeDummy(1);
    // A yaw of 270 looks along negative x, straight away from the target; a forward x above 0.99
    // later means it has turned to within about 8 degrees of it.
    object(0).setEuler({0, 270, 0});
    run(2);
    EXPECT_GT(object(0).forward().x, 0.99f);

    GameObject& tree = world().create("Tree");
    tree.setLayer(layerIndex("tree"));
    // At x 3 the tree is between the archer and the man at 5; at x 8, further down, it is behind
    // him. A check that ignored how far the target is would report it in both places.
    tree.setPosition({3, 1.5f, 0.8f});
    tree.add<SphereCollider>();
    EXPECT_TRUE(reaches(0, RUN, 0.2f));
    tree.setPosition({8, 1.5f, 0});
    EXPECT_FALSE(hub(0).movementDriver->CheckObstacles(object(0).position(), object(1).position()))
        << "the target stands before it";
}

TEST_F(Units, TurnablePartsAimInPlaceOfTheBodyUntilTheReset) {
    // The target is 10 away in x and 10 in z, hence the yaw of 45 expected of the parts, while the
    // body keeps looking roughly along x at about 90.
    stage({{MageTower, -5}, {Man, 5, 10}});
    makeDummy(1);
    GameObject &turret = world().create("Turret", &object(0)), &swivel = world().create("Swivel", &object(0));
    hub(0).rotateTransform = turret;
    hub(0).secondaryRotateTransforms = {swivel};
    run(1);
    EXPECT_NEAR(turret.euler().y, 45, 0.1f);
    EXPECT_GT(object(0).euler().y, 80);
    // The secondary part does not move during the run; it is the calls with false below that turn
    // it, a bit at a time, which is why there are twenty.
    EXPECT_EQ(swivel.localRotation(), noRotation);
    for (int i = 0; i < 20; ++i) hub(0).movementDriver->RotateToTarget(object(1).position(), false);
    EXPECT_NEAR(swivel.euler().y, 45, 0.1f);
    gc.ResetEverything();
    EXPECT_EQ(std::pair(turret.localRotation(), swivel.localRotation()), std::pair(noRotation, noRotation));
}

TEST_F(Units, CavalryBreaksThroughAndComesBack) {
    stage({{Camel, -15}, {Man, 5}});
    makeDummy(1);
    const HorseMovement& horse = *hub(0).horseMovement;
    ASSERT_TRUE(within(9, [&] { return horse.attacked; }));
    // The flag must outlast the pass: 2.9 seconds after the strike the rider is well beyond the
    // man at x 5 and still counts as having attacked. A second loss of health then proves that it
    // came back.
    run(2.9f);
    EXPECT_TRUE(horse.attacked);
    EXPECT_GT(object(0).position().x, 12);
    const float afterOnePass = unit(1).m_health;
    EXPECT_LT(afterOnePass, unit(1).health);
    EXPECT_TRUE(within(9, [&] { return unit(1).m_health < afterOnePass; }));
}

TEST_F(Units, AChariotHurtsBothPartiesOnceASecondAndChargesOnlyWithATarget) {
    stage({{Chariot, -30}, {Man, 30}, {Man, -30, 9}});
    BotCrash& crash = *hub(0).botCrash;
    // Hands the collision to the handler directly, so contacts can be made at one and the same
    // moment without driving the units together.
    const auto ram = [&](int i) { crash.onCollisionEnter(*unit(i).thisColliders[0]); };
    // The unit on its own side comes first: if that contact used up the second's allowance, the
    // enemy would take no damage below. Of the two contacts with the enemy only one may count, for
    // both parties.
    ram(2);
    ram(1);
    ram(1);
    EXPECT_EQ(unit(2).m_health, unit(2).health);
    EXPECT_EQ(unit(1).m_health, unit(1).health - crash.start_damage);
    EXPECT_EQ(unit(0).m_health, unit(0).health - crash.receive_damage);
    EXPECT_FALSE(hub(0).chariotMovement->attacked);

    makeDummy(1);
    EXPECT_TRUE(within(20, [&] { return hub(0).chariotMovement->attacked; }));
}

TEST_F(Units, ADragonIsSafeForFiveSecondsOfEachFlightAlsoInItsSecondBattle) {
    stage({{FireDragon, -45}, {Man, 45}});
    run(1);
    // The reset falls one second into the flight. A timer carried over would let the dragon land
    // after four seconds of the second battle, before the check at 4.9.
    gc.ResetEverything();
    BotMovement& dragon = *harness.levels().addUnit(FireDragon, 1, {-45, 0, 0}).botMovement;
    harness.levels().addUnit(Man, 1, {45, 0, 0});
    harness.levels().beginBattle();
    run(4.9f);
    // Far more than its health, yet without effect in the air. After 5.1 seconds it has landed,
    // and damage of exactly its remaining health kills it.
    dragon.ReceiveDamage(1e6f, nullptr, 0, false);
    EXPECT_TRUE(dragon.flying());
    run(0.2f);
    EXPECT_FALSE(dragon.flying());
    EXPECT_GE(dragon.timeBetween_Fly, dragon.minTimeBetween_Fly);
    dragon.ReceiveDamage(dragon.m_health, nullptr, 0, false);
    EXPECT_EQ(dragon.currentMovementState, DEAD);
}

TEST_F(Units, AUnitThatWasResetWhileRunningRunsAgainAndDoesNotSlide) {
    stage({{Man, -45}, {Man, 45}});
    run(1);
    // Resets in the middle of a run. If the unit kept its old state while the animator lost its
    // flag, there would be no change of state to set MOVE again and it would glide without the
    // running clip.
    gc.ResetEverything();
    harness.levels().addUnit(Man, 1, {-45, 0, 0});
    harness.levels().addUnit(Man, 1, {45, 0, 0});
    harness.levels().beginBattle();
    step(2);
    EXPECT_TRUE(object(0).require<Animator>().getBool(AnimationHash::MOVE));
}

TEST_F(Units, AForwardStepFollowsTheGaitAndTheResetHidesMarkers) {
    stage({{Man, -9}, {Man, 40}});
    for (const auto& [gait, speed] : {std::pair{RUN, unit(0).runSpeed}, {MOVE_FORWARD, unit(0).walkSpeed}}) {
        const float before = object(0).position().x;
        // Called without a step in between, so the whole shift comes from this call: 0.008 of the
        // gait's speed, or 0.04 for a speed of 5.
        hub(0).movementDriver->Move(gait);
        EXPECT_NEAR(object(0).position().x - before, speed * 0.008f, 1e-4f);
    }
    GameObject& marker = *gc.crossPoolManager->list.at(0);
    marker.setActive(true);
    gc.ResetEverything();
    EXPECT_FALSE(marker.active());
}

TEST_F(Units, AWreckDoesNotFire) {
    stage({{Cannon, -9}, {Man, 9}});
    makeDummy(1);
    ASSERT_TRUE(reaches(0, ATTACK, 9));
    // Two steps into the attack the shot has not left yet, so the death must cancel it; the five
    // seconds leave time for a shot to arrive.
    step(2);
    kill(0);
    run(5);
    EXPECT_EQ(unit(1).m_health, unit(1).health);
}

TEST_F(Units, TheAttackBandPicksTheClips) {
    place({{Man, -9}});
    EXPECT_EQ(unit(0).GetAttackID(), -1);
    unit(0).attackDistances = {{10}, {5}, {2}};
    // The band is the number of limits that the distance lies within: 4 is inside 10 and 5 but not
    // 2, giving 2, and 12 is inside none, giving 0. The units are only placed, so no step
    // overwrites the distance.
    for (const auto& [distance, band] : {std::pair{1.5f, 3}, {4.0f, 2}, {9.0f, 1}, {12.0f, 0}}) {
        unit(0).distanceFromTarget = distance;
        EXPECT_EQ(unit(0).GetAttackID(), band);
    }

    auto& animator = object(0).require<Animator>();
    RandomAnim_Attack chooser;
    chooser.range = 2;
    chooser.attackAnimRanges = {{0, 1}, {3, 5}};
    // Band 2 takes the second row, whose end is excluded: {3, 5} gives 3 and 4. Band 0 and band 3,
    // which has no row, fall back on range and draw 0 or 1.
    for (const auto& [band, clips] : {std::pair{2, std::set{3, 4}}, {0, std::set{0, 1}}, {3, std::set{0, 1}}}) {
        animator.setInteger(AnimationHash::ATTACK_ID, band);
        std::set<int> drawn;
        for (int i = 0; i < 40; ++i) {
            chooser.onStateEnter(animator);
            drawn.insert(animator.getInteger(AnimationHash::RANDOM_ATTACK_ID));
        }
        EXPECT_EQ(drawn, clips);
    }
}

TEST_F(Units, AnEventForAnEmptySlotStillCountsAsAnAttackAndAnUnknownOneIsAnError) {
    stage({{Archer, -45}, {Man, 45}});
    // Moves the clock on, so an attack counted now can be told from an earlier time.
    run(1);
    auto& listener = object(0).require<AnimationEventListener>();
    listener.attackRangedWeapon = 7;
    // With attackRangedWeapon at 7, the event without a number leaves the attack time alone, while
    // the one numbered 5 sets it to the present moment.
    listener.onAnimationEvent({.name = "AnimationEvent_AttackRanged"});
    EXPECT_LT(unit(0).lastTime_Attack, 0.5f);
    listener.onAnimationEvent({.name = "AnimationEvent_AttackRanged5"});
    EXPECT_EQ(unit(0).lastTime_Attack, gameClock().now());
    EXPECT_THROW(listener.onAnimationEvent({.name = "AnimationEvent_Dance"}), Error);
}

TEST_F(Units, AUnitIsDressedForItsLevelAndSide) {
    for (const auto& [level, band] : {std::pair{4, 0}, {5, 1}, {7, 1}, {8, 2}}) {
        const bool blue = level % 2 == 0;
        // Even levels go to the blue side at x -9 and odd ones to x 9. Nothing is cleared between
        // passes, so z grows with the level to keep them apart: 12 for level 4, 15 for level 5.
        BotInfo& bot = harness.levels().addUnit(Knight, level, {blue ? -9 : 9, 0, level * 3});
        for (const ModelRenderer* model : bot.unitObject->getAllInChildren<ModelRenderer>()) {
            EXPECT_EQ(model->band, band);
            EXPECT_EQ(model->teamColor.b > model->teamColor.r, blue);
        }
    }
}

using DetectTapTest = EngineTest;

// Pointer 0 drags, so its release is no tap. Pointer 1 is then down first; pointer 2 joins, drags
// and leaves, which must neither tap nor spoil the tap of pointer 1.
TEST_F(DetectTapTest, OnlyTheFirstPointerTapsAndOnlyWithoutADrag) {
    loadScene("Pad { +TapManager {}; +DetectTap { tapManager = @. } }");
    std::vector<int> taps;
    find<TapManager>("Pad").tapped.add([&](const PointerEvent& event) { taps.push_back(event.pointerId); });
    auto& pad = find<DetectTap>("Pad");
    pad.OnPointerDown({0});
    pad.OnDrag({0});
    pad.OnPointerUp({0});
    pad.OnPointerDown({1});
    pad.OnPointerDown({2});
    pad.OnDrag({2});
    pad.OnPointerUp({2});
    pad.OnPointerUp({1});
    EXPECT_EQ(taps, std::vector{1});
}

}  // namespace
}  // namespace vexa
