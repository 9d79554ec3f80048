/*
 * Drives weapons directly, without the units' own behaviour, and checks what they do to health,
 * projectiles, sounds and effects. The fixture's lineUp keeps soldiers where they are put, so
 * distances in the tests decide who is hit. Blades and charges are judged by hitsOn, launchers by
 * the projectiles that shots returns. Since hitsOn divides lost health by the fixture's damage, a
 * weapon taken from a unit's own prefab must first be given that damage. Time passes only through
 * run, so calls made between two runs happen at the same moment.
 */
#include "battle/effects/Particles_Manager.h"
#include "battle/weapons/ShootingRange.h"
#include "battle/weapons/WeaponExplosion.h"
#include "battle/weapons/WeaponMelee.h"
#include "battle/weapons/WeaponSideEffects.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"

namespace vexa {
namespace {

using WeaponTest = ShootingRange;

// Seen from the bearer at -1, the dead man is 1.2 away and the living enemies 2.4, 3.7 and 5. The
// farthest of them is listed before the nearer two, so picking targets in the order of the units
// would fail here.
TEST_F(WeaponTest, SwingHitsTheNearestLivingEnemiesUpToItsPenetration) {
    lineUp({{Army::Man, -1},
            {Army::Man, -1, 1.2f},
            {Army::Man, 0.2f},
            {Army::Man, 4},
            {Army::Man, 1.4f},
            {Army::Man, 2.7f}});
    kill(2);
    auto& blade = make("layer = Contact; +BoxCollider { isTrigger = true; size = 12 }; +WeaponMelee {}", &object(0))
                      .require<WeaponMelee>();
    blade.InitStats(damage, 2, 0);
    blade.InitBot(hub(0), object(0), true, AttackParticleType::NOTHING, false);
    // The enemies are already inside the trigger box during this time, and the contact alone must
    // not hurt them.
    run(0.2f);
    EXPECT_EQ(hitsOn(4), 0) << "not armed";

    blade.Attack();
    run(0.5f);
    EXPECT_EQ((std::array{hitsOn(0), hitsOn(1), hitsOn(3), hitsOn(4), hitsOn(5)}), (std::array{0, 0, 0, 1, 1}));

    // Now the penetration exceeds the number of enemies, so the far man at 4, spared by the first
    // swing, takes one hit from each of the next two. Nothing resets the blade in between: a new
    // attack has to forget whom the last one hit.
    blade.penetration = 9;
    for (int swing = 0; swing < 2; ++swing) {
        blade.Attack();
        run(0.5f);
    }
    EXPECT_EQ(hitsOn(3), 2) << "once a swing, also when the last was never reset";
}

TEST_F(WeaponTest, ChargeDamagesInFullUpToItsBufferAndKillsItsBearer) {
    // The enemies are 2, 3.5 and 4.7 away from the bearer, all within the radius of 5. The
    // penetration of 2 is what spares the third, and the comrade 1.5 behind is spared for his
    // side.
    lineUp({{Army::Kamikaze, -1}, {Army::Man, -2.5f}, {Army::Man, 1}, {Army::Man, 2.5f}, {Army::Man, 3.7f}});
    auto& charge = *object(0).getInChildren<WeaponExplosion>();
    charge.damage = damage;
    charge.explosionRadius = 5;
    charge.explosionWait = 0.5f;
    charge.penetration = 2;
    charge.Attack();
    // The fuse burns 0.5 s, so at 0.4 s the bearer must still be alive.
    run(0.4f);
    EXPECT_FALSE(unit(0).isDead);
    run(1);
    EXPECT_TRUE(unit(0).isDead);
    EXPECT_FALSE(charge.bombParent->activeSelf());
    EXPECT_EQ((std::array{hitsOn(1), hitsOn(2), hitsOn(3), hitsOn(4)}), (std::array{0, 1, 1, 0}));
}

TEST_F(WeaponTest, ChargesGoOffOnceAtDeathAndSetEachOtherOff) {
    lineUp({{Army::Kamikaze, -1}, {Army::Kamikaze, 1}, {Army::Man, 2.5f}, {Army::Man, -2.5f}});
    for (int i : {0, 1}) object(i).getInChildren<WeaponExplosion>()->damage = damage;
    // With 1 health left, the second bearer dies from the first blast of 10, and his death must
    // set off his own charge.
    unit(1).m_health = 1;
    object(0).getInChildren<WeaponExplosion>()->Attack();
    // The first charge now has two reasons to go off, the attack and the death of its bearer. The
    // single hit on unit 2 shows that it does so once.
    kill(0);
    run(1);
    EXPECT_TRUE(unit(1).isDead);
    EXPECT_EQ(hitsOn(2), 1);
    // Unit 3 is on the first bearer's side, so this hit can come only from the second charge.
    EXPECT_EQ(hitsOn(3), 1);
}

TEST_F(WeaponTest, SideEffectsPulseBackToSizeAndHoldTheirSoundThroughAPause) {
    GameObject& weapon = make(R"(
        +AudioSource { clip = sounds/battle.DragonBreath }
        +WeaponSideEffects { scale = true; m_parent = @.; scaleTarget = 2; scaleTime = 0.2; playSound = true; sound = @.; time = 1 })");
    auto& effects = weapon.require<WeaponSideEffects>();
    const auto& sound = weapon.require<AudioSource>();
    effects.DoSideEffects_OnStart();
    run(0.2f);
    EXPECT_NEAR(weapon.localScale().x, 2, 0.05f);
    // This start falls in the middle of the first pulse. The sound has to play on from where it
    // was, not jump back to the beginning.
    effects.DoSideEffects_OnStart();
    EXPECT_GT(sound.time(), 0.1f) << "not restarted";
    effects.PauseSound(true);
    // A start during the pause must stay silent. Lifting the pause is what brings the sound back.
    effects.DoSideEffects_OnStart();
    EXPECT_FALSE(sound.isPlaying());
    effects.PauseSound(false);
    EXPECT_TRUE(sound.isPlaying());
    // This makes 1.1 s since the first start, past the 1 s in time, though just 0.9 s since the
    // last one.
    run(0.9f);
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_EQ(weapon.localScale(), Vec3(1));
}

TEST_F(WeaponTest, LauncherInterpolatesSpeedAndPitchAndFansOut) {
    lineUp({{Army::Man, -10}, {Army::Man, 5}, {Army::Man, 15}, {Army::Man, 40}});
    WeaponRanged& weapon =
        launcher("rangedWeaponType = JAVELLIN; shouldRotate = true; mutlipleAttacks_RotY = [-10, 10]");
    // The targets are 15, 25 and 50 away. The middle one gets the mean of both ends: (20 + 40) / 2
    // = 30 for speed and (-10 - 25) / 2 = -17.5 for pitch. A straight line through the first two
    // speeds would give 55 at a distance of 50, so the 40 shows that the speed levels off.
    for (const auto& [target, speed, pitch] : {std::tuple(1, 20.0f, -10.0f), {2, 30.0f, -17.5f}, {3, 40.0f, -25.0f}}) {
        weapon.Attack(object(target));
        ASSERT_EQ(shots().size(), 2u);
        EXPECT_NEAR(shots()[0]->speed, speed, 0.01f);
        EXPECT_NEAR(angleDelta(pitch, shots()[0]->object().euler().x), 0, 0.05f);
        // Facing +x is a yaw of 90, and the fan of -10 and 10 is added to it.
        EXPECT_NEAR(shots()[0]->object().euler().y, 80, 0.05f);
        EXPECT_NEAR(shots()[1]->object().euler().y, 100, 0.05f);
        // Shots of this pass must be out of use before the next one counts two again.
        for (Projectile* shot : shots()) shot->ResetEverything();
    }
}

TEST_F(WeaponTest, EachTypeTakesItsProjectileBySideAndSkill) {
    // A type, whether it aims, and its shot: plain, with the skill open, and piercing too.
    const std::tuple<const char*, bool, std::array<const char*, 3>> types[] = {
        {"BOW", true, {"Arrow", "Arrow", "Arrow"}},
        {"CANNON", true, {"CannonBall", "CannonShell", "CannonShell"}},
        {"CATAPULT", true, {"Stone", "FireStone", "FireStone"}},
        {"GUN", true, {"MusketBall", "MusketBall", "MusketBall"}},
        {"SENTINEL", true, {"SentinelRed", "SentinelRed", "SentinelRed"}},
        {"CROSSBOW", true, {"Bolt", "Bolt", "Bolt"}},
        {"BALLISTA", true, {"SpearRed", "SpearRed", "PiercingSpearRed"}},
        {"SHURIKEN", true, {"Shuriken", "Shuriken", "Shuriken"}},
        {"MACHINE_GUN", true, {"Bullet", "Bullet", "Bullet"}},
        {"FIRE_BALL", true, {"FireballRed", "FireballRed", "FireballRed"}},
        {"HWACHA", false, {"Rocket", "Rocket", "PiercingRocket"}},
        {"ORGAN_GUN", false, {"CannonBall", "CannonBall", "CannonShell"}},
        {"JAVELLIN", false, {"Javelin", "HeavyJavelin", "HeavyJavelin"}},
    };
    for (int skilled = 0; skilled < 3; ++skilled) {
        // The shooter stands at x > 0 and so belongs to the red side, which is why the names that
        // depend on the side end in Red. The last value makes a list of no skill or one skill.
        lineUp({{Army::Man, 10, 0, std::vector<SkillInfo>(skilled > 0)}, {Army::Man, -10}});
        skill(0).isPiercing = skilled == 2;
        for (const auto& [type, aims, names] : types) {
            launcher(fmt::format("rangedWeaponType = {}", type)).Attack(object(1));
            Projectile& shot = *shots().at(0);
            EXPECT_EQ(shot.object().name, names[skilled]) << type;
            EXPECT_EQ(bool(shot.target), aims) << type;
            EXPECT_EQ(shot.object().layer(), layerIndex("Weapon"));
            // Without this the next type would find the old shot at the front of the list.
            shot.ResetEverything();
        }
    }
}

TEST_F(WeaponTest, SalvoEmptiesItsRackOutlivesTheShooterAndReloads) {
    lineUp({{Army::Man, -20}, {Army::Man, 20}});
    WeaponRanged& rack = launcher(
        "rangedWeaponType = HWACHA; hasMultiStartTransforms = true; multiProjectileStartTransforms = [@A, @B, @C]; "
        "shouldRotate = true");
    rack.Reload();
    rack.Attack(object(1));
    EXPECT_EQ(shots().size(), 1u);
    // The first rocket leaves at once and the others follow with time, so the second is still on
    // the rack.
    EXPECT_TRUE(rack.object().at("B").activeSelf());
    // The rest of the salvo must leave although the shooter is dead.
    kill(0);
    run(0.27f);
    ASSERT_EQ(shots().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(rack.object().child(i).activeSelf());
        // Look i belongs to rocket i, so the three in flight differ in the same way as the three
        // on the rack.
        for (int look = 0; look < 3; ++look) EXPECT_EQ(shots()[i]->object().child(look).activeSelf(), look == i);
    }
    rack.Reload();
    EXPECT_TRUE(rack.object().at("C").activeSelf());
}

TEST_F(WeaponTest, StartPointFollowsTheWeaponLevel) {
    lineUp({{Army::Man, -20}});
    // Level 4 has no start point of its own and falls back to that of level 1.
    for (const auto& [level, point] : {std::pair(2, "B"), {3, "C"}, {4, "A"}}) {
        WeaponRanged& bow =
            launcher("projectileStartTransform_Level2 = @B; projectileStartTransform_Level3 = @C", level);
        EXPECT_EQ(bow.startPos->name, point);
        // The start point is hidden until a reload shows it, and firing hides it again, so it can
        // stand for the loaded shot.
        EXPECT_FALSE(bow.startPos->activeSelf());
        bow.Reload();
        EXPECT_TRUE(bow.startPos->activeSelf());
        bow.StraightAttack();
        EXPECT_NEAR(shots().back()->object().forward().x, 1, 1e-3f);
        EXPECT_FALSE(bow.startPos->activeSelf());
    }
}

TEST_F(WeaponTest, MuzzleEffectsTakeTheFirstFreeOneAndAreDroppedWhenAllAreBusy) {
    GameObject& holder = make(R"(
        +Particles_Manager { PistolParticles = [@First, @Second]; MachineGunParticles = [@Flash] }
        First : effects/weapons.Pistol {}; Second : effects/weapons.Pistol {}
        Flash : effects/weapons.MachineGun { active = false }; Muzzle {})");
    auto& particles = holder.require<Particles_Manager>();
    const auto fireAt = [&](float x) {
        holder.at("Muzzle").setPosition({x, 0, 0});
        particles.PlayPistolParticle(holder.at("Muzzle"));
        particles.PlayMachineGunParticle(holder.at("Muzzle"));
        // No giant effects are set up in the holder, so this call has nothing to play and must
        // simply return.
        particles.PlayGiantParticle({x, 0, 0});
        return std::array{holder.at("First").position().x, holder.at("Second").position().x,
                          holder.at("Flash").position().x};
    };
    fireAt(1);
    fireAt(2);
    // Both pistol effects and the one flash are busy by the third call, so it moves none of them:
    // they stay where the muzzle was when they began.
    EXPECT_EQ(fireAt(3), (std::array{1.0f, 2.0f, 1.0f}));
    run(0.25f);
    // After 0.25 s the flash is free again while the pistol effects still play. Two seconds later
    // all are free, and the first pistol effect is taken before the second.
    EXPECT_EQ(fireAt(4), (std::array{1.0f, 2.0f, 4.0f}));
    run(2);
    EXPECT_EQ(fireAt(5), (std::array{5.0f, 2.0f, 5.0f}));
}

}  // namespace
}  // namespace vexa
