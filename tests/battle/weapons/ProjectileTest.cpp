/*
 * Fires shots in a staged battle and checks whom they hurt, where they end and what they leave
 * behind for their next use. Most tests take the same path: lineUp places units and switches them
 * off, launcher hangs a weapon on unit 0, an attack takes a projectile into use, and run lets time
 * pass. After that hitsOn turns lost health back into a count of hits, and shots lists the
 * projectiles still in use. lineUp has to come before launcher, which builds its weapon onto
 * object(0). The pool and menu tests at the end stage no battle of their own.
 */
#include "battle/movement/CustomGravity.h"
#include "battle/pools/BasicPoolManager.h"
#include "battle/projectiles/Arrow.h"
#include "battle/projectiles/BotMovement_Menu.h"
#include "battle/weapons/ShootingRange.h"

namespace vexa {
namespace {

using ProjectileTest = ShootingRange;

TEST_F(ProjectileTest, DartsPassFriendsAndTheDeadAndEndOnTheFirstEnemyUnlessMultiTarget) {
    const std::tuple<const char*, bool, int> types[] = {
        {"BOW", true, 0}, {"SHURIKEN", false, 0}, {"GUN", true, 0}, {"SENTINEL", true, 1}};
    // The shot leaves from x = -9, one unit ahead of the shooter, and at speed 80 covers 28 in
    // 0.35 s. It could therefore reach x = 19, past the friend at -5, the dead man at 2 and both
    // living enemies at 8 and 14.
    for (const auto& [type, countsAsArrow, hitsBehind] : types) {
        lineUp({{Army::Archer, -10}, {Army::Man, -5}, {Army::Man, 2}, {Army::Man, 8}, {Army::Man, 14}});
        kill(2);
        std::optional<bool> isArrow;
        // The recorder takes the place of the unit's own damage action and passes the amount on
        // unchanged, so that the count of hits stays right. It refers to isArrow, which dies with
        // this pass of the loop, so the old action must be put back before the pass ends.
        const auto skills =
            std::exchange(unit(3).ReceiveDamageAction, [&](float amount, GameObject* source, bool arrow) {
                EXPECT_EQ(source, &object(0));
                isArrow = arrow;
                return amount;
            });
        launcher(fmt::format("rangedWeaponType = {}; minSpeed = 80; maxSpeed = 80", type)).Attack(object(3));
        run(0.35f);
        EXPECT_EQ((std::array{hitsOn(1), hitsOn(3), hitsOn(4)}), (std::array{0, 1, hitsBehind})) << type;
        // An empty optional equals neither true nor false, so this also fails when the action was
        // never called.
        EXPECT_EQ(isArrow, countsAsArrow) << type;
        EXPECT_EQ(shots().size(), std::size_t(hitsBehind)) << type;
        unit(3).ReceiveDamageAction = skills;
    }
}

TEST_F(ProjectileTest, SceneryStopsShotsAndMissesEndAfterTwoSeconds) {
    lineUp({{Army::Archer, -10}, {Army::Man, 10}});
    // lineUp has already switched off the colliders on the tree layer. This tree is made
    // afterwards, so it keeps its collider and blocks the line between shooter and target.
    GameObject& tree = make("layer = tree; +CapsuleCollider { height = 8 }");
    for (const char* type : {"BOW", "GUN"}) launcher(fmt::format("rangedWeaponType = {}", type)).Attack(object(1));
    run(0.7f);
    EXPECT_TRUE(shots().empty());
    EXPECT_EQ(hitsOn(1), 0);

    tree.destroy();
    // With the target moved aside, nothing is left to hit, and the shot has to end by its age.
    object(1).setPosition({10, 0, 10});
    launcher("maxSpeed = 20").StraightAttack();
    run(1.9f);
    // The shot starts at -9 and flies 1.9 s at 20, which is 38, so it should be at x = 29. Its
    // height is still the 1.2 of the start point, so a straight shot does not sink.
    EXPECT_NEAR(distance(shots().at(0)->object().position(), Vec3(29, 1.2f, 0)), 0, 0.5f);
    run(0.2f);
    EXPECT_TRUE(shots().empty());
}

TEST_F(ProjectileTest, AimedArrowLooksLikeAnArcWhileAnUnguidedOneReallyDips) {
    lineUp({{Army::Archer, -10}, {Army::Man, 10}});
    launcher("").Attack(object(1));
    run(0.45f);
    const GameObject& arrow = shots().at(0)->object();
    // The arrow itself is already below its starting height of 1.2 while its Look child is above
    // 2.5. The arc belongs to the visible part alone, and hits must not be judged by it.
    EXPECT_LT(arrow.position().y, 1.2f);
    EXPECT_GT(arrow.at("Look").position().y, 2.5f);

    lineUp({{Army::Man, -10}, {Army::Man, 10}});
    launcher("rangedWeaponType = HWACHA").Attack(object(1));
    // The cast is unchecked, so this launcher type must go on using a projectile that is an Arrow.
    auto& rocket = static_cast<Arrow&>(*shots().at(0));
    run(0.1f);
    // Both expectations rest on 5 * 0.05 = 0.25, which puts the rocket at x = -9 + 0.25 * 20 = -4.
    // The tolerances are slightly wider than one 0.05 term, so four or six terms would pass as
    // well.
    EXPECT_NEAR(rocket.object().euler().x, 5 * 0.05f * rocket.rotateSpeed, 0.06f * rocket.rotateSpeed);
    EXPECT_NEAR(rocket.object().position().x, -9 + 5 * 0.05f * 20, 1.1f);
}

TEST_F(ProjectileTest, LosingItsTargetEndsABulletButNotAFireBall) {
    lineUp({{Army::Man, -20}, {Army::Man, 5}});
    for (const char* type : {"GUN", "FIRE_BALL"})
        launcher(fmt::format("rangedWeaponType = {}", type)).Attack(object(1));
    // The target vanishes while both shots are in the air. The bullet is gone at the next look,
    // and the one shot left is the fire ball, which flies on until its time is up.
    object(1).setActive(false);
    run(1.9f);
    ASSERT_EQ(shots().size(), 1u);
    EXPECT_FALSE(shots()[0]->stoped);
    run(0.2f);
    // After 2.1 s the fire ball has stopped but is still in use. It leaves the list at some point
    // in the two seconds that follow.
    EXPECT_TRUE(shots().at(0)->stoped) << "exploded when its time was up";
    run(2);
    EXPECT_TRUE(shots().empty());
}

TEST_F(ProjectileTest, FireBallHomesAndBlastsOnceUpToItsPenetration) {
    lineUp({{Army::Man, -10}, {Army::Man, 10}, {Army::Man, 11, 9}, {Army::Man, 12.2f, 8.5f}});
    launcher("rangedWeaponType = FIRE_BALL").Attack(object(1));
    run(0.2f);
    // The target moves 8 to the side after launch, so a shot that kept its first course would miss
    // it. From the new place the other two stand about 1.4 and 2.3 away, and just the nearer one
    // is hurt along with the target.
    object(1).setPosition({10, 0, 8});
    run(3);
    EXPECT_EQ((std::array{hitsOn(1), hitsOn(2), hitsOn(3)}), (std::array{1, 1, 0}));
}

TEST_F(ProjectileTest, StoneHitsBouncesOnLiesShrinksAndComesBackClean) {
    lineUp({{Army::Catapult, -10}, {Army::Man, 10}});
    WeaponRanged& arm = launcher("rangedWeaponType = CATAPULT");
    arm.startPos->setLocalPosition({0, 6, 0});
    arm.Attack(object(1));
    // The reference stays good through the reset below because the pool keeps its projectiles and
    // hands them out again.
    Projectile& stone = *shots().at(0);
    ASSERT_TRUE(within(3, [&] { return stone.stoped; }));
    EXPECT_EQ(hitsOn(1), 1);
    EXPECT_TRUE(stone.object().require<CustomGravity>().enabled());
    run(2.25f);
    EXPECT_NEAR(stone.object().localScale().x, 0.5f, 0.1f);

    find<BasicPoolManager>("PoolManager_BulletCatapult").ResetEverything();
    arm.Attack(object(1));
    // The checks on state left over from the first flight mean something only if the very same
    // stone is used again, so the test stops here if it is not.
    ASSERT_EQ(shots().at(0), &stone);
    run(0.5f);
    EXPECT_FALSE(stone.stoped);
    EXPECT_EQ(stone.object().localScale(), Vec3(1));
    EXPECT_FALSE(stone.object().require<CustomGravity>().enabled());
    run(5.2f);
    EXPECT_TRUE(shots().empty());
}

TEST_F(ProjectileTest, BurningStoneExplodesWhereItLandsByItsUnitsRadius) {
    // The target walks off after the launch, so the blast is centred near x = 10, where it stood.
    // The others are then about 3.2, 6.1 and 9.1 away: the catapult's blast reaches the first, the
    // trebuchet's the first two.
    for (const Army kind : {Army::Catapult, Army::Trebuchet}) {
        lineUp(
            {{kind, -10, 0, {SkillInfo{}}}, {Army::Man, 10}, {Army::Man, 9, 3}, {Army::Man, 9, -6}, {Army::Man, 9, 9}});
        WeaponRanged& arm = launcher("rangedWeaponType = CATAPULT");
        arm.startPos->setLocalPosition({0, 6, 0});
        arm.Attack(object(1));
        object(1).setPosition({30, 0, 0});
        run(1.2f);
        // Unlike the plain stone, which stays in use after landing, a burning one is already out
        // of use by now.
        EXPECT_TRUE(shots().empty());
        EXPECT_EQ((std::array{hitsOn(2), hitsOn(3), hitsOn(4)}), (std::array{1, int(kind == Army::Trebuchet), 0}));
    }
}

TEST_F(ProjectileTest, OnlyThePiercingSpearGoesThroughARank) {
    for (const bool piercing : {false, true}) {
        lineUp({{Army::Man, -10}, {Army::Man, 10}, {Army::Man, 12}, {Army::Man, 14}});
        skill(0).isPiercing = piercing;
        launcher("rangedWeaponType = BALLISTA; minSpeed = 40").Attack(object(1));
        run(2.4f);
        EXPECT_EQ((std::array{hitsOn(1), hitsOn(2), hitsOn(3)}), (std::array{1, int(piercing), int(piercing)}));
        EXPECT_NEAR(shots().at(0)->object().position().y, 0.4f, 0.3f) << "it sticks in the ground";
    }
}

TEST_F(ProjectileTest, EveryKindsLauncherHitsAStandingSoldierAcrossItsReach) {
    for (const auto& [name, kind] : enumerators(Army{})) {
        if (!resources::hasDocument(fmt::format("ArmyPerfab/{}", name))) continue;
        // Kinds without a prefab or without a ranged weapon in it are skipped, so a new kind joins
        // this test as soon as it has both.
        if (!world().loadTemplate(fmt::format("ArmyPerfab/{}", name)).getInChildren<WeaponRanged>()) continue;
        lineUp({{kind, -30}, {Army::Man, 30}});
        auto& weapon = *object(0).getInChildren<WeaponRanged>();
        weapon.damage = damage;
        // Five ranges are tried from the nearest to the full reach. With a reach of 40 they are 5,
        // 13.75, 22.5, 31.25 and 40. A melee kind's 3.2 is below 5, so all five come out the same.
        const float reach = unit(0).isMelee ? 3.2f : unit(0).hitDistance, nearest = std::min(reach, 5.0f);
        for (const float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            const float range = mix(nearest, reach, share);
            object(1).setPosition({-30 + range, 0, 0});
            // Health is restored before the shot, or a hit from an earlier range would hide a miss
            // at this one.
            unit(1).ResetHealth();
            weapon.Attack(object(1));
            run(3);
            EXPECT_GT(hitsOn(1), 0) << name << " at " << range;
        }
    }
}

TEST_F(ProjectileTest, PoolServesTheNearestVariantGrowsByOneAndKeepsWorldSize) {
    auto& pool =
        make("scale = 2; +BasicPoolManager { item_level1 = battle/shots.Arrow; item_level2 = battle/shots.Bolt }")
            .require<BasicPoolManager>();
    Projectile& first = pool.Trigger({1, 2, 3}, noRotation, 0, false);
    EXPECT_EQ(first.object().name, "Arrow");
    EXPECT_EQ(first.object().position(), Vec3(1, 2, 3));
    // The pool's object is scaled by 2, yet the shot must have world scale 1, so the pool has to
    // make up for its own scale.
    EXPECT_EQ(first.object().scale(), Vec3(1));
    // Variants count from 1 and there are two of them, so 0 gives the first and 3 gives the last.
    EXPECT_EQ(pool.Trigger({}, noRotation, 3, true).object().name, "Bolt");
    EXPECT_EQ(pool.Trigger({}, noRotation, 1, Vec3(3), false).object().scale(), Vec3(3));
    EXPECT_EQ(pool.list_level1.size(), 2);

    pool.ResetEverything();
    for (const GameObject* shot : pool.object().children()) EXPECT_FALSE(shot->active());
    EXPECT_EQ(&pool.Trigger({}, noRotation, 1, false), &first);
    // Two arrows and one bolt were made above. The call after the reset took a free arrow, so no
    // fourth child may appear.
    EXPECT_EQ(pool.object().childCount(), 3);
}

TEST_F(ProjectileTest, MenuCharactersLooseHarmlessShotsWithoutABattle) {
    for (const auto& [character, speed] : {std::pair("ARCHER", 30), {"MUSKETEER", 50}}) {
        auto& shooter = make(fmt::format(R"(
            +BotMovement_Menu {{ thisCharacter = {}; startPos = @Hand; reloadTransform = @Hand; target = @Butt }}
            Hand {{ position = 0 1 0 }}; Butt {{ position = 10 0 0 }})",
                                         character))
                            .require<BotMovement_Menu>();
        shooter.onAnimationEvent({.name = "AnimationEvent_AttackRanged"});
        ASSERT_EQ(shots().size(), 1u);
        EXPECT_EQ(shots()[0]->speed, speed);
        EXPECT_EQ(shots()[0]->damage, 0);
        // This is longer than the two seconds a shot lasts, so the next character starts with none
        // in use and the count of one holds again.
        run(2.1f);
    }
}

TEST_F(ProjectileTest, MenuFightersMakeEachOtherFlinch) {
    const GameObject& characters = instantiate(world().loadTemplate("menu.Characters"));
    for (const char* name : {"ShieldMan", "AxeMan"}) {
        // The two are watched one after the other, and the second gets 15 s of its own, counted
        // from the end of the first watch.
        EXPECT_TRUE(within(15, [&] { return characters.at<Animator>(name).stateName() == "Flinch"; })) << name;
    }
}

}  // namespace
}  // namespace vexa
