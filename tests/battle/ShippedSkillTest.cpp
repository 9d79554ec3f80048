// Every skill of the catalogue in a fight that runs by itself: the templates' clips, volumes and reaches must set it
// off, and the table's numbers must make it count.
#include <set>

#include "battle/StagedBattle.h"
#include "battle/animation/AnimationHash.h"
#include "battle/movement/BasicMovement.h"
#include "battle/projectiles/Projectile.h"
#include "battle/skills/SkillEffectManager.h"
#include "battle/unit/BotAttack.h"
#include "battle/weapons/WeaponMelee.h"
#include "battle/weapons/WeaponRanged.h"
#include "data/ArmyInspector.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Clock.h"

namespace vexa {
namespace {

using enum Army;
using enum SkillEffect;

// Indices into the units in the order in which happens() lists them: hero, ally, then foes 2 to 6.
constexpr int hero = 0, ally = 1, firstFoe = 2, foes = 5;
constexpr int topLevel = 10;
constexpr float fullHealth = 100'000;

// The conditions under which one skill is to show itself. The gap is the distance along x between
// the hero and the foremost foes, so 44 puts them at -22 and 22.
struct Scene {
    Army foe = Man;
    /// Shares of full health, to which the units return after every frame, so that tuning the table ends no fight.
    float heroHealth = 1, foeHealth = 1;
    bool foesStand = false;
    float gap = 44;
};

// Stages a fight for one skill and watches it frame by frame. Before each frame happens() restores
// the health and notes the hero's hit count; the helpers then compare the units with these notes.
// They therefore describe a single frame and make sense only inside a condition that happens()
// calls.
class ShippedSkills : public StagedBattle {
protected:
    /// The hero and an ally of its kind beside it, against a knot of foes.
    bool happens(Army kind, const Scene& scene, const std::function<bool()>& condition) {
        Fight fight;
        // A bear rider's ally stands 6 away instead of 2.
        const float x = scene.gap / 2, beside = kind == BearRider ? 6 : 2;
        fight.units = {{{kind, topLevel}, {-x, 0}}, {{kind, topLevel}, {-x, beside}}};
        // The foes form two files 1.5 apart: (x, 0), (x, 1.5), (x + 1.5, 0), (x + 1.5, 1.5) and (x
        // + 3, 0). This is close enough for sweeps and blasts to reach several at once.
        for (int i = 0; i < foes; ++i)
            fight.units.push_back({{scene.foe, topLevel}, {x + 1.5f * (i / 2), 1.5f * (i % 2)}});
        harness.place(fight);
        harness.begin();
        for (BotInfo* bot : gc.bots) bot->botMovement->health = fullHealth;
        // Speed changes are shares of the normal speed, so -1 stops a foe and 0 leaves it as it
        // is.
        for (int i = firstFoe; i < firstFoe + foes; ++i)
            hub(i).movementDriver->AddMovementSpeed(scene.foesStand ? -1 : 0);
        for (float time = 0; time < 45; time += Engine::frameLength) {
            // The notes are rebuilt in the order of harness.units(), and lost() looks them up by
            // unit index, so both orders have to agree.
            heldHealth_.clear();
            for (BotInfo* bot : harness.units()) {
                BotMovement& each = *bot->botMovement;
                // emplace_back returns the new element, so the note and the unit's health get the
                // same value in one step.
                each.m_health =
                    heldHealth_.emplace_back(fullHealth * (each.isPlayer ? scene.heroHealth : scene.foeHealth));
            }
            hitsBefore_ = skill(hero).DamageNum;
            step();
            // Stops at the first frame that meets the condition; 45 seconds without one count as
            // failure.
            if (condition()) return true;
        }
        return false;
    }

    /// In the last frame.
    float lost(int i) { return heldHealth_[i] - unit(i).m_health; }
    // The hit was counted, yet no health went: the skill absorbed or dodged it.
    bool shruggedOffAHit() { return skill(hero).DamageNum > hitsBefore_ && lost(hero) == 0; }
    // Asks the condition about each foe without stopping early. The check for piercing relies on
    // this, since its condition also collects the foes.
    int foesWhere(const std::function<bool(int)>& condition) {
        int count = 0;
        for (int i = firstFoe; i < firstFoe + foes; ++i) count += condition(i);
        return count;
    }

    bool shows(int i, SkillEffect effect) { return effects().shown(object(i), effect); }
    // 1 is normal speed, 0 is rooted, and above 1 is hurried.
    float speed(int i) { return hub(i).movementDriver->runSpeed / hub(i).movementDriver->movementSpeed; }
    // The unit's own multiplier is divided out, so 1 means that no skill changes the rate.
    float tempo(int i) {
        return object(i).require<Animator>().getFloat(AnimationHash::ATTACK_SPEED) / hub(i).attackSpeedMultiplierFinal;
    }
    // Measured against m_damage, which already holds what a formation adds. Drill from neighbours
    // thus does not pass for a bonus on the weapon.
    float bonus(int i) {
        const BotAttack& attack = *hub(i).botAttack;
        return (attack.weaponMelee1 ? attack.weaponMelee1->damage : attack.weaponRanged->damage) - attack.m_damage;
    }
    // Three signs must coincide, because the effect alone could be shown without any harm: flames,
    // a negative DotHeart and health lost in this frame.
    bool burns(int i, SkillEffect flames) { return shows(i, flames) && skill(i).DotHeart < 0 && lost(i) > 0; }
    // Looks at the first attack only, with a margin of 3 beyond the normal reach, so that small
    // shifts in position do not count as a longer shot.
    bool shootsBeyondItsReach() {
        return skill(hero).AttackNum == 1 && unit(hero).distanceFromTarget > unit(hero).ResetHitDistance + 3;
    }

    static SkillEffectManager& effects() { return *AllReferencesManager::SKILL_EFFECT_MANAGER; }
    static std::vector<Projectile*> shotsOf(std::string_view pool) {
        return world().findWithTag(pool)->getAllInChildren<Projectile>();
    }
    static bool aShotShows(std::string_view pool, SkillEffect effect) {
        return std::ranges::any_of(shotsOf(pool),
                                   [&](Projectile* shot) { return effects().shown(shot->object(), effect); });
    }

private:
    std::vector<float> heldHealth_;
    int hitsBefore_ = 0;
};

// Collects every row of the catalogue as unproven, then strikes off those whose proof comes true
// in a fight. A row added to the catalogue without a proof here stays in the set and fails the
// test.
TEST_F(ShippedSkills, EveryRowOfTheCatalogueActsInAFight) {
    using Check = std::function<bool()>;
    // The helpers return checks that outlive their own call, so the arguments are captured by
    // copy.
    const auto aFoe = [&](std::function<bool(int)> holds) -> Check {
        return [=, this] { return foesWhere(holds) > 0; };
    };
    const auto with = [&](SkillEffect effect, Check holds) -> Check {
        return [=, this] { return shows(hero, effect) && holds(); };
    };
    // At least three foes must lose health in the same frame while a shot of the pool shows its
    // explosion, which tells a blast from a direct hit.
    const auto blasts = [&](std::string_view pool, SkillEffect effect) -> Check {
        return [=, this] { return aShotShows(pool, effect) && foesWhere([&](int i) { return lost(i) > 0; }) > 2; };
    };
    const auto burnt = [&](SkillEffect flames) { return aFoe([=, this](int i) { return burns(i, flames); }); };
    // The checks share one idea: compare a value with its normal state in the current frame. Rates
    // get a margin of 0.01 against rounding. An execution must cost more than the hero's plain
    // damage plus 1, so that an ordinary blow on a weak foe does not pass.
    const Check harder = [&] { return bonus(hero) > 0; }, quicker = [&] { return tempo(hero) > 1.01f; },
                faster = [&] { return speed(hero) > 1; }, farther = [&] { return shootsBeyondItsReach(); },
                unharmed = [&] { return shruggedOffAHit(); }, healed = [&] { return lost(hero) < 0; },
                drilled = [&] { return hub(hero).botAttack->m_damage > hub(hero).botAttack->damage; },
                hardened = [&] { return unit(hero).BaseAddHealth > 0; },
                sweeps = [&] { return foesWhere([&](int i) { return lost(i) > 0; }) > 1; },
                rooted = aFoe([&](int i) { return speed(i) == 0 && shows(i, eff_xuanyun1); }),
                weakened = aFoe([&](int i) { return bonus(i) < 0; }),
                hampered = aFoe([&](int i) { return tempo(i) < 0.99f; }),
                executed =
                    aFoe([&](int i) { return shows(i, eff_zhansha1) && lost(i) > hub(hero).botAttack->damage + 1; });
    // Kept between frames, since a piercing shot reaches its victims one after another.
    std::set<int> pierced;
    const Check pierces = [&] {
        // Each spell of piercing starts with an empty set. Only the insertion matters here, not
        // the count that foesWhere returns; more than two different foes must be hit before
        // isPiercing ends.
        if (!skill(hero).isPiercing) pierced.clear();
        foesWhere([&](int i) { return lost(i) > 0 && pierced.insert(i).second; });
        return pierced.size() > 2;
    };

    // The dying foes have 100000 * 1e-5 = 1 health, so a hit kills them and sets off the healing
    // on a kill, while the hero at half health has room to gain. Foes that stand still keep the
    // distance at which a skill applies.
    const Scene standing{.foesStand = true}, near{.foesStand = true, .gap = 28}, afar{.foesStand = true, .gap = 60},
        wounded{.heroHealth = 0.3f}, underFire{.foe = Archer, .heroHealth = 0.3f}, weakFoes{.foeHealth = 0.3f},
        dyingFoes{.heroHealth = 0.5f, .foeHealth = 1e-5f}, veterans{.foe = Gladiator};
    const struct {
        Army kind;
        int row;
        Check check;
        Scene scene = {};
    } proofs[] = {
        {Man, 0, unharmed},
        {Musketeer, 0, harder},
        {Camel, 0, with(jiaxue, healed), dyingFoes},
        {Ballista, 0, pierces, near},
        {Mage, 0, burnt(dianran_blue)},
        {SpearMan, 0, with(eff_spearman_buff, drilled)},
        {Guard, 0, with(eff_crossbow_buff, hardened)},
        {ShieldMan, 0, with(eff_dunpai1, unharmed), underFire},
        {Berseker, 0, with(eff_berserker_buff1, [&] { return harder() && quicker() && faster(); }), wounded},
        {Crossbow, 0, quicker},
        {Archer, 0, farther},
        {Knight, 0, faster},
        {WarElephant, 0,
         with(eff_WarElephant_halo,
              [&] { return foesWhere([&](int i) { return bonus(i) < 0 && skill(i).AttackNum == 0; }) > 1; })},
        {OrganGun, 0, rooted},
        {Cannon, 0, blasts("PoolManager_BulletCannon", FireStone_Explosion2), standing},
        {Catapult, 0, blasts("PoolManager_BulletCatapult", FireStone_Explosion), standing},
        {Trebuchet, 0, blasts("PoolManager_BulletCatapult", FireStone_Explosion2), standing},
        {Pirate, 0, harder, standing},
        {Giant, 0, hampered},
        {MageTower, 0, burnt(dianran_blue)},
        {Gladiator, 0, with(eff_jiasu2, [&] { return faster() && quicker(); })},
        {Gladiator, 1, with(eff_gladiator_buff1, harder)},
        {AxeMan, 0, with(eff_axe_daoguang1, sweeps)},
        {AxeMan, 1, executed, weakFoes},
        {AK47, 0, [&] { return skill(hero).AttackNum < 4 && harder(); }, {.gap = 20}},
        {AK47, 1, with(eff_jiagongji, harder), standing},
        {M16, 0, harder},
        {M16, 1, with(eff_jiagongsu1, quicker)},
        {BearRider, 0, with(eff_bingshuang, [&] { return bonus(ally) > 0; })},
        {BearRider, 1, hampered},
        {Chariot, 0, farther, afar},
        {Chariot, 1, faster},
        {Hwacha, 0, rooted},
        {Hwacha, 1, weakened},
        {Ninja, 0, with(Eff_Ninjaskill, unharmed)},
        {Ninja, 1, executed, weakFoes},
        {Kamikaze, 0, with(eff_jiasu2, faster)},
        {Kamikaze, 1, burnt(dianran_blue)},
        {Spartan, 0, with(eff_Spartan_buff, hardened)},
        {Spartan, 1, with(eff_Spartan_daoguang1, sweeps)},
        {Sentinel, 0, quicker},
        {Sentinel, 1, farther, afar},
        {Samurai, 0, with(eff_Samurai_buff, drilled)},
        {Samurai, 1, with(eff_Samurai_buff2, [&] { return harder() && quicker(); })},
        {Minigun, 0, harder},
        {Minigun, 1, with(eff_jiagongsu1, quicker)},
        {FireDragon, 0, [&] { return unharmed() && !unit(hero).flying(); }, {.foe = Mage}},
        {FireDragon, 1, with(eff_dragonfire_blue, [&] { return !unit(hero).flying() && burnt(dianran_blue)(); }),
         veterans},
        {Rhino, 0, with(eff_jiasu3, faster)},
        {Rhino, 1, with(jiaxue, healed), dyingFoes},
        {Guardian, 0, with(eff_dunpai2, unharmed), underFire},
        {Guardian, 1, with(eff_fantan1, [&] { return lost(hero) > 0 && aFoe([&](int i) { return lost(i) > 0; })(); }),
         veterans},
        {Wolf, 0, aFoe([&](int i) { return speed(i) < 1 && shows(i, eff_jiansu1); })},
        {Wolf, 1, hampered},
    };

    std::set<std::pair<Army, int>> unproven;
    for (const auto& [name, kind] : enumerators(Army{})) {
        if (kind == None) continue;
        // The number of rows is read from the catalogue, so the set follows the table and not the
        // list of proofs.
        const int rows = int(harness.levels().getArmyInspector(kind)->SkillInfo.size());
        for (int row = 0; row < rows; ++row) unproven.emplace(kind, row);
    }
    for (const auto& [kind, row, check, scene] : proofs) {
        // A pair is erased by kind and row, so one success is enough for a row.
        if (happens(kind, scene, check)) unproven.erase({kind, row});
    }
    for (const auto& [kind, row] : unproven) ADD_FAILURE() << enumName(kind) << "'s skill " << row << " never acts";
}

TEST_F(ShippedSkills, AttackSpeedChangesHowOftenAUnitStrikes) {
    // Times the three intervals from the second to the fifth attack, which leaves out the approach
    // and the first blow. The opponent is switched off and has plenty of health, so it neither
    // strikes back nor dies meanwhile.
    const auto period = [&](Army kind, float change) {
        stage({{kind, -2}, {Man, 2}});
        unit(1).setEnabled(false);
        unit(1).InitHeath(fullHealth);
        hub(0).ChangeAttackSpeed(change);
        within(20, [&] { return skill(0).AttackNum == 2; });
        const float start = gameClock().now();
        within(60, [&] { return skill(0).AttackNum == 5; });
        // Switched on again so that the disabled state does not stay behind on the unit.
        unit(1).setEnabled(true);
        return gameClock().now() - start;
    };
    for (const Army kind : {Berseker, Crossbow, Gladiator, M16, Sentinel, Samurai, Minigun}) {
        float change = kind == Crossbow ? 5 : 0;
        for (const SkillInfo& row : harness.levels().getArmyInspector(kind)->SkillInfo) change += row.attackspeed;
        // The rate grows with 1 + change, so the period shrinks by that factor: a change of 1 must
        // halve it, a ratio of 2 with a tolerance of 0.2.
        EXPECT_NEAR(period(kind, 0) / period(kind, change), 1 + change, 0.1f * (1 + change)) << enumName(kind);
    }
    for (const Army kind : {Man, AxeMan, Archer, Giant, Catapult}) {
        // A rate of 0.75 stretches the period to 4/3, which gives the ratio 0.75.
        EXPECT_NEAR(period(kind, 0) / period(kind, -0.25f), 0.75f, 0.03f) << enumName(kind);
    }
}

TEST_F(ShippedSkills, ADragonsBreathEndsWithItsAttack) {
    stage({{FireDragon, -20}, {Giant, 20}});
    const auto breathes = [&] {
        return std::ranges::any_of(object(0).getAllInChildren<ParticleSystem>(), &ParticleSystem::isPlaying);
    };
    // Waiting for the start and then for the end, three times over, shows that the breath both
    // stops after an attack and comes back with the next.
    for (int attack = 0; attack < 3; ++attack) {
        ASSERT_TRUE(within(10, breathes));
        ASSERT_TRUE(within(2.5f, [&] { return !breathes(); }));
    }
}

}  // namespace
}  // namespace vexa
