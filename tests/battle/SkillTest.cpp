/*
 * Tests skill rules with invented table rows, so that tuning the catalogue does not touch the
 * expected numbers. A duel stages two units, sets them to 1000 health and disables their own
 * behaviour; the test itself then triggers attacks with AttackStart and blows with hit. Small
 * helpers turn the result into a bonus, a factor or a shown effect. Time passes only where a test
 * calls run or step, which is how durations are bracketed from both sides.
 */
#include "battle/StagedBattle.h"
#include "battle/animation/AnimationHash.h"
#include "battle/movement/BasicMovement.h"
#include "battle/skills/SkillEffectManager.h"
#include "battle/unit/BotAttack.h"
#include "battle/weapons/WeaponMelee.h"
#include "battle/weapons/WeaponRanged.h"
#include "engine/animation/Animator.h"

namespace vexa {
namespace {

using enum Army;
using enum SkillEffect;

// The fields have distinct effects: 7 is added to damage, 0.5 gives a speed factor of 1.5, and 1
// doubles the attack rate. An expected number thus tells which field was applied.
const SkillInfo gain{.attack = 7, .health = 30, .movespeed = 0.5f, .attackspeed = 1, .hitdis = 4, .hitnum = 9};
// The negative counterpart: damage and speed are halved, the attack rate drops to 0.75, and 30
// health is taken.
const SkillInfo harm{.attack = -0.5f, .health = -30, .movespeed = -0.5f, .attackspeed = -0.25f};
// With unlock at 2 the row stays without effect for the units of a duel, which the tests use as
// the counter-check.
const SkillInfo locked{.attack = 7, .health = 30, .unlock = 2};

// Unit 0 is usually the one under test and unit 1 its opponent, who serves as the attacker in
// hit(). Calling duel again stages a new battle, so a test can go through many kinds in a loop.
class Skills : public StagedBattle {
protected:
    /// Unit 0 against unit 1, both with 1000 health, standing still so that only the test makes things happen.
    void duel(Army first, std::vector<SkillInfo> firstRows, Army second = Man, std::vector<SkillInfo> secondRows = {}) {
        stage({{first, -30, 0, firstRows}, {second, 30, 0, secondRows}});
        freeze();
    }
    void freeze() {
        for (BotInfo* bot : gc.bots) {
            bot->botMovement->InitHeath(1000);
            // A disabled unit does not act by itself, but AttackStart and ReceiveDamage can still
            // be called on it.
            bot->botMovement->setEnabled(false);
        }
    }
    /// The health that unit 0 loses at once from a hit of unit 1.
    float hit(float damage = 100, bool isArrow = false) {
        // Compares the health directly before and after, so a dodged or blocked hit gives 0 and a
        // burn that follows is not included.
        const float before = unit(0).m_health;
        unit(0).ReceiveDamage(damage, &object(1), 0, isArrow);
        return before - unit(0).m_health;
    }
    float weaponDamage(int i) {
        const BotAttack& attack = *hub(i).botAttack;
        return attack.weaponMelee1 ? attack.weaponMelee1->damage : attack.weaponRanged->damage;
    }
    // The bonus suits rows that add a fixed amount, damageFactor those that scale the damage.
    float bonus(int i = 0) { return weaponDamage(i) - hub(i).botAttack->damage; }
    float damageFactor(int i) { return weaponDamage(i) / hub(i).botAttack->damage; }
    float speedFactor() { return hub(0).movementDriver->runSpeed / hub(0).movementDriver->movementSpeed; }
    float attackRate(int i = 0) { return object(i).require<Animator>().getFloat(AnimationHash::ATTACK_SPEED); }
    bool shows(SkillEffect effect, int i = 0) {
        return AllReferencesManager::SKILL_EFFECT_MANAGER->shown(object(i), effect);
    }
    /// "x" for each of the next ten attacks during which the condition holds, else ".".
    template <class Condition>
    std::string overTenAttacks(Condition holds) {
        std::string pattern;
        for (int i = 0; i < 10; ++i) {
            // The condition is read after the attack has started, so the first character belongs
            // to the first attack.
            skill(0).AttackStart();
            pattern += holds() ? 'x' : '.';
        }
        return pattern;
    }
};

// The patterns show the rhythm: "...x...x.." is every fourth attack, "x..x..x..x" the first and
// then every third, "...xx...xx" the last two of five, "xx........" the first two, and
// "...xxxxxxx" all from the fourth on.
TEST_F(Skills, AttackCycles) {
    const std::function<bool()> pierces = [&] { return skill(0).isPiercing; },
                                faster = [&] { return attackRate() > 1; }, harder = [&] { return bonus() > 6.9f; },
                                farther = [&] { return unit(0).hitDistance > unit(0).ResetHitDistance; },
                                sweeps = [&] { return hub(0).botAttack->weaponMelee1->penetration == 9; };
    const struct {
        Army kind;
        const std::function<bool()>& condition;
        std::string_view pattern;
    } cases[] = {
        {Ballista, pierces, "...x...x.."}, {OrganGun, pierces, "...x...x.."}, {Hwacha, pierces, "x..x..x..x"},
        {Crossbow, faster, "...xx...xx"},  {Sentinel, faster, "...xx...xx"},  {Sentinel, farther, "xx........"},
        {Archer, farther, "xx........"},   {Chariot, farther, "xx........"},  {Gladiator, faster, "...xxxxxxx"},
        {Gladiator, harder, "...xxxxxxx"}, {Samurai, faster, "...xxxxxxx"},   {Samurai, harder, "...xxxxxxx"},
        {M16, faster, "...xxxxxxx"},       {Minigun, faster, "...xxxxxxx"},   {AK47, harder, "...xxxxxxx"},
        {AxeMan, sweeps, "...xxxxxxx"},    {Spartan, sweeps, "...xxxxxxx"}};
    for (const auto& [kind, condition, pattern] : cases) {
        duel(kind, {gain, gain});
        // 15 lies outside the AK47's close-range bonus of 0 to 10, so that only its attack count
        // can raise the damage here.
        unit(0).distanceFromTarget = 15;
        EXPECT_EQ(overTenAttacks(condition), pattern) << enumName(kind);
        duel(kind, {locked});
        EXPECT_EQ(overTenAttacks(condition), "..........") << enumName(kind);
    }
}

TEST_F(Skills, DistanceBonusesHoldAtTheirEdgesAndNeverAddUp) {
    for (const auto& [kind, nearest, farthest] :
         {std::tuple{Musketeer, 20.f, 30.f}, {M16, 20, 30}, {Minigun, 25, 35}, {Pirate, 0, 10}, {AK47, 0, 10}}) {
        duel(kind, {gain});
        // Both edges belong to the range, and 0.1 beyond them does not. For the M16 the distances
        // 20, 30, 30.1 and 19.9 give 7, 7, 0 and 0; a second 7 on top of the first would show as
        // 14. Where the range starts at 0 the last probe is 0 again and still earns the bonus.
        for (const float distance : {nearest, farthest, farthest + 0.1f, std::max(nearest - 0.1f, 0.0f)}) {
            unit(0).distanceFromTarget = distance;
            skill(0).AttackStart();
            EXPECT_NEAR(bonus(), distance >= nearest && distance <= farthest ? 7 : 0, 1e-3f) << enumName(kind);
        }
    }
}

TEST_F(Skills, ACannonGoesOnFlippingAfterALoss) {
    duel(Cannon, {gain});
    const auto won = [&] { return skill(0).CanSkill(0); };
    // Looks for a loss followed directly by a win within 20 attacks, so one lost flip must not end
    // the flipping.
    EXPECT_NE((overTenAttacks(won) + overTenAttacks(won)).find(".x"), std::string::npos);
}

// Three ways to limit a burst of speed: the knight's ends with his first attack, the rhino's lasts
// 2 seconds after it, and the kamikaze's begins once the target is 10 or less away.
TEST_F(Skills, SpeedFromTheStartIsLostWithTheFirstBlow) {
    duel(Knight, {gain});
    EXPECT_FLOAT_EQ(speedFactor(), 1.5f);
    skill(0).AttackStart();
    EXPECT_FLOAT_EQ(speedFactor(), 1);

    duel(Rhino, {gain});
    skill(0).AttackStart();
    run(1.9f);
    EXPECT_FLOAT_EQ(speedFactor(), 1.5f);
    run(0.2f);
    EXPECT_FLOAT_EQ(speedFactor(), 1);

    duel(Kamikaze, {gain});
    unit(0).FindMoveMentAction(10.1f);
    EXPECT_FLOAT_EQ(speedFactor(), 1);
    unit(0).FindMoveMentAction(10);
    EXPECT_FLOAT_EQ(speedFactor(), 1.5f);
}

// The first hit would kill five times over and costs nothing, the second counts in full. The
// second battle shows that the protection is renewed.
TEST_F(Skills, AMansFirstHitIsFreeInEveryBattle) {
    for (int battle = 0; battle < 2; ++battle) {
        duel(Man, {gain});
        EXPECT_EQ(hit(5000), 0);
        EXPECT_EQ(hit(), 100);
    }
}

TEST_F(Skills, ShieldsAndRageStartBelowHalfHealth) {
    for (const Army kind : {ShieldMan, Guardian}) {
        duel(kind, {gain});
        // Health goes 1000, 500, 400, 400, 330. At exactly half the shield is not up yet, so the
        // first arrow lands in full; below half an arrow does nothing and another blow is cut from
        // 100 to 70.
        hit(500);
        EXPECT_EQ(hit(100, true), 100);
        EXPECT_EQ(hit(100, true), 0);
        EXPECT_FLOAT_EQ(hit(), 70);
    }
    duel(Berseker, {gain});
    // The blow that leaves 499 does not start the rage by itself; the next one finds the health
    // below half and does.
    hit(501);
    EXPECT_EQ(attackRate(), 1);
    hit();
    EXPECT_EQ(std::tuple(attackRate(), speedFactor(), bonus() > 6.9f), std::tuple(2, 1.5f, true));

    duel(Gladiator, {gain});
    // At exactly 500 the gladiator's effect is showing. The next hit removes the effect, but the
    // gain in speed stays.
    hit(500);
    EXPECT_TRUE(shows(eff_jiasu2));
    hit();
    EXPECT_FALSE(shows(eff_jiasu2));
    EXPECT_FLOAT_EQ(speedFactor(), 1.5f);
}

TEST_F(Skills, ANinjaDodgesHalfOfAllButStones) {
    const auto landed = [&] {
        float sum = 0;
        for (int i = 0; i < 200; ++i) sum += hit(1);
        return sum;
    };
    duel(Ninja, {gain}, Archer);
    // 200 hits of 1 with an even chance average 100 with a deviation of about 7, so 25 leaves
    // ample room. The total also stays well below 1000 health, so the ninja survives the series.
    EXPECT_NEAR(landed(), 100, 25);
    duel(Ninja, {gain}, Catapult);
    EXPECT_EQ(landed(), 200);
}

TEST_F(Skills, HitsSlowWeakenAndRoot) {
    duel(Man, {}, Wolf, {harm, harm});
    hit();
    EXPECT_EQ(std::pair(speedFactor(), attackRate()), std::pair(0.5f, 0.75f));
    duel(Man, {}, Giant, {harm});
    hit();
    EXPECT_EQ(std::pair(speedFactor(), attackRate()), std::pair(1.0f, 0.75f));

    // The second hit comes 2 seconds after the first. The root still holds 2.9 seconds later and
    // is gone at 3.1, so its 3 seconds count from the latest hit.
    duel(Man, {}, Hwacha, {harm, harm});
    skill(1).AttackStart();
    hit();
    EXPECT_FLOAT_EQ(damageFactor(0), 0.5f);
    run(2);
    hit();
    run(2.9f);
    EXPECT_EQ(speedFactor(), 0);
    run(0.2f);
    EXPECT_EQ(speedFactor(), 1);
}

TEST_F(Skills, ABurnTakesItsWholeAmountAndCanBeLitAgain) {
    for (const float amount : {30.0f, 50.0f, 77.0f}) {
        duel(Man, {}, Mage, {{.health = -amount}});
        // A hit of 0 lights the fire without a wound of its own. For 77 the health is 923 after
        // the first burn and 846 after the second, so neither rounding nor a leftover may change
        // the sum.
        for (int burn = 1; burn <= 2; ++burn) {
            hit(0);
            run(3.5f);
            EXPECT_NEAR(unit(0).m_health, 1000 - burn * amount, 0.01f);
        }
    }
    duel(Man, {}, Mage, {harm});
    hit(0);
    hit(0);
    run(1.7f);
    EXPECT_NEAR(unit(0).m_health, 969, 0.01f) << "two burns share one amount and use it up twice as fast";

    // Against a mage the dragon loses nothing, neither from the blow of 100 nor from the fire.
    duel(FireDragon, {gain}, Mage, {harm});
    hit();
    run(1);
    EXPECT_EQ(unit(0).m_health, 1000);
}

TEST_F(Skills, ExecutionsSpareTheHealthyAndDragons) {
    for (const auto& [victim, extra] : {std::pair{Archer, 30}, {FireDragon, 0}}) {
        duel(victim, {gain}, AxeMan, {gain, harm});
        // At full health the blow costs its plain 600. With 400 left the archer loses 30 more than
        // the blow, matching the health of the second row, and the dragon loses just the blow.
        EXPECT_EQ(hit(600), 600);
        EXPECT_EQ(hit(), 100 + extra);
    }
}

TEST_F(Skills, AGuardianReflectsOnlyAttackersWithTheirSecondSkill) {
    // The blow of 100 comes back as 70 when the attacker's second row is unlocked, and not at all
    // when it is locked.
    for (const auto& [second, left] : {std::pair{gain, 930}, {locked, 1000}}) {
        duel(Guardian, {}, Samurai, {gain, second});
        hit();
        EXPECT_FLOAT_EQ(unit(1).m_health, left);
    }
}

TEST_F(Skills, KillsHealUpToFullHealth) {
    for (const auto& [killer, before, after] : {std::tuple{Camel, 500, 530}, {Rhino, 990, 1000}, {Knight, 500, 500}}) {
        duel(Archer, {}, killer, {gain, gain});
        // A kill is worth 30 health: 500 becomes 530, and 990 stops at 1000. The knight shows that
        // this belongs to certain kinds.
        unit(1).m_health = before;
        hit(1000);
        EXPECT_EQ(unit(1).m_health, after);
    }
}

TEST_F(Skills, FormationsCountEveryNeighbourEverTouchedUnlessTheBattleIsSeeded) {
    Level_Manager& levels = harness.levels();
    // The row goes into the catalogue because these units come from addUnit, which takes no rows
    // of its own.
    levels.getArmyInspector(Guard)->SkillInfo = {gain};
    const auto addGuard = [&](Army kind, float z) { return levels.addUnit(kind, 1, {-20, 0, z}).botMovement; };
    const auto guard = addGuard(Guard, 0);
    addGuard(Guard, 1.6f);
    addGuard(Guardian, -1.6f);
    addGuard(Guard, 25);
    step(3);
    levels.beginBattle();
    EXPECT_EQ(guard->m_health, guard->health + 60);

    // Now a single neighbour stands beside the guard. An unseeded battle still grants 60, as
    // before the reset, while a seeded one counts just the neighbour present and grants 30. The
    // check goes through the old pointer, so the first unit added after a reset must reuse the
    // same object.
    for (const auto& [seeded, extra] : {std::pair{false, 60}, {true, 30}}) {
        gc.ResetEverything();
        addGuard(Guard, 0);
        addGuard(Guard, 1.6f);
        step(3);
        if (seeded) gc.seedNextBattle(1);
        levels.beginBattle();
        EXPECT_EQ(guard->m_health, guard->health + extra);
    }
}

TEST_F(Skills, AurasLastAsLongAsTheContact) {
    // Moves a unit beside unit 0 or far away from it. The three frames let the contact begin or
    // end before anything is read.
    const auto visit = [&](int i, float z) {
        object(i).setPosition({-30, 0, z});
        step(3);
    };
    // The rider strengthens its ally and slows its foe at the same time. The ally's 1.25 matches
    // the 0.25 in its own row, and the foe's 0.75 comes from the rider's second row.
    stage({{BearRider, -30, 0, {gain, harm}}, {Man, -9, 0, {{.attack = 0.25f}}}, {Man, 9}});
    freeze();
    visit(1, 2.5f);
    visit(2, -2.5f);
    EXPECT_FLOAT_EQ(damageFactor(1), 1.25f);
    EXPECT_EQ(attackRate(2), 0.75f);
    visit(1, 25);
    visit(2, -25);
    EXPECT_EQ(std::pair(damageFactor(1), attackRate(2)), std::pair(1.0f, 1.0f));

    duel(WarElephant, {harm});
    visit(1, 2);
    EXPECT_FLOAT_EQ(damageFactor(1), 0.5f);
    visit(1, 25);
    EXPECT_FLOAT_EQ(damageFactor(1), 1);

    duel(FireDragon, {harm}, Samurai, {gain, gain});
    visit(1, 2);
    EXPECT_LT(unit(1).m_health, 1000);
}

TEST_F(Skills, EffectsFollowTheirUnitOnceEachUntilStopped) {
    duel(Man, {});
    SkillEffectManager& effects = *AllReferencesManager::SKILL_EFFECT_MANAGER;
    effects.play(object(0), eff_jiasu1);
    const Ref<GameObject> copy = effects.shown(object(0), eff_jiasu1);
    // Playing an effect that is already shown makes no second copy but gives the first an end
    // after 1 second. The same effect on unit 1 has no end and must outlast it.
    effects.play(object(0), eff_jiasu1, 1);
    effects.play(object(1), eff_jiasu1);
    effects.play(object(1), jiaxue, 2);
    object(0).setPosition({-3, 0, 4});
    run(0.9f);
    EXPECT_EQ(copy->position(), object(0).position());
    run(0.2f);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(shows(eff_jiasu1, 1));

    // Switching a unit off ends its open-ended effect at once, while the timed one runs out its 2
    // seconds: it is still there after 1.1 and gone after 2.1.
    object(1).setActive(false);
    EXPECT_FALSE(shows(eff_jiasu1, 1));
    EXPECT_TRUE(shows(jiaxue, 1));
    run(1);
    EXPECT_FALSE(shows(jiaxue, 1));
}

}  // namespace
}  // namespace vexa
