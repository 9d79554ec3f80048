/*
 * Turns an attack order into launched projectiles. InitBot sets the owner and side and InitStats
 * picks the start point; both must run before an attack, since a launch reads them. Attack stores
 * the target, then AttackLogic calls ThroughProjectile for each yaw offset, at once or, with
 * several start points, from a timed coroutine. A launch turns distance into speed and rotation,
 * takes a shot from a shared pool, sets it up and begins it last.
 */
#include "battle/weapons/WeaponRanged.h"

#include <map>

#include "battle/effects/Particles_Manager.h"
#include "battle/pools/BasicPoolManager.h"
#include "battle/pools/MultiProjectilePoolManager.h"
#include "battle/projectiles/Projectile.h"
#include "battle/skills/BotSkill.h"
#include "battle/unit/AllReferencesManager.h"
#include "battle/weapons/WeaponSideEffects.h"
#include "engine/core/Error.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace vexa {

VEXA_COMPONENT(WeaponRanged, projectileStartTransform_Level1, projectileStartTransform_Level2,
               projectileStartTransform_Level3, rangedWeaponType, minDist, maxDist, shouldChangeSpeed, minSpeed,
               maxSpeed, shouldRotate, minRot, maxRot, shouldFollowWeaponRotation, particleTransform, reloadTransform,
               mutlipleAttacks_RotY, muteAudioAndShake, hasMultiStartTransforms, timeBetweenShoot,
               multiProjectileStartTransforms);

namespace {

using enum WeaponRanged::RangedWeaponType;

std::string_view poolTag(WeaponRanged::RangedWeaponType type, bool blue) {
    switch (type) {
        case BOW: return "PoolManager_ArrowBow";
        case CANNON:
        case ORGAN_GUN: return "PoolManager_BulletCannon";
        case CATAPULT: return "PoolManager_BulletCatapult";
        case GUN:
        case MACHINE_GUN: return "PoolManager_BulletPistol";
        case SENTINEL: return blue ? "PoolManager_ArrowSentinelBlue" : "PoolManager_ArrowSentinelRed";
        case CROSSBOW: return "PoolManager_ArrowCrossbow";
        case BALLISTA: return blue ? "PoolManager_SpearBallistaBlue" : "PoolManager_SpearBallistaRed";
        case SHURIKEN: return "PoolManager_Shuriken";
        case FIRE_BALL: return blue ? "PoolManager_FireballBlue" : "PoolManager_FireballRed";
        case HWACHA: return "PoolManager_Hwacha";
        case JAVELLIN: return "PoolManager_Javellin";
    }
    return {};
}

/// A search by tag walks the whole world, so all launchers share what was found.
GameObject& poolTagged(std::string_view tag) {
    // The keys are views, which stay valid because poolTag returns string literals; a tag built at
    // run time would dangle.
    static std::map<std::string_view, Ref<GameObject>> pools;
    Ref<GameObject>& pool = pools[tag];
    if (!pool) pool = world().findWithTag(tag);
    if (!pool) throw Error("the scene has no object tagged " + std::string(tag));
    return *pool;
}

void show(GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void WeaponRanged::onEnable() {
    show(projectileStartTransform_Level1, false);
    show(projectileStartTransform_Level2, false);
    show(projectileStartTransform_Level3, false);
    hideAmmunition();
}

void WeaponRanged::hideAmmunition() {
    // A javelin stays in view until showShotLeaving hides it.
    if (rangedWeaponType != JAVELLIN) show(reloadTransform, false);
}

void WeaponRanged::InitStats(float newDamage, float newForce, int newLevel, int newPenetration) {
    damage = newDamage;
    force = newForce;
    level = newLevel;
    penetration = newPenetration;
    InitStartPos();
}

void WeaponRanged::InitBot(GameObject& unit, bool blueSide) {
    parent = unit;
    isPlayer = blueSide;
    targetTrans = nullptr;
    weaponSideEffects = object().get<WeaponSideEffects>();
    if (weaponSideEffects) weaponSideEffects->InitBot(isPlayer);
}

void WeaponRanged::InitStartPos() {
    if (hasMultiStartTransforms) {
        startPos = multiProjectileStartTransforms.at(0);
    } else {
        GameObject* const points[] = {projectileStartTransform_Level1, projectileStartTransform_Level2,
                                      projectileStartTransform_Level3};
        // The level test guards the index: level 3 takes points[2] if it is set, while a missing
        // point or any other level falls back to the first.
        startPos = (level == 2 || level == 3) && points[level - 1] ? points[level - 1] : points[0];
        for (GameObject* point : points) show(point, point == startPos);
    }
    if (!particleTransform) particleTransform = startPos;
    if (!reloadTransform) reloadTransform = startPos;
    // Must come last: where the ammunition defaulted to the start point, this hides what the loop
    // has just shown.
    hideAmmunition();
}

void WeaponRanged::Attack(GameObject& targetUnit) {
    // The position is fixed here, so a whole salvo is aimed at where the unit stood when it began.
    target = targetUnit.position();
    targetTrans = targetUnit;
    if (!hasMultiStartTransforms) return AttackLogic();

    Particles_Manager* particles = AllReferencesManager::PARTICLES_MANAGER;
    if (rangedWeaponType == HWACHA && particles) particles->PlayHwachaParticle(particleTransform->position());
    start(MutliProjectileAttack_CR());
}

// With no unit given, aims at a point maxDist ahead of the start point and fires one shot,
// whatever the fan holds.
void WeaponRanged::StraightAttack() {
    target = startPos->position() + startPos->forward() * maxDist;
    ThroughProjectile(0);
}

// Five start points at 0.1 seconds fire at about 0, 0.1, 0.2, 0.3 and 0.4. The member index tells
// PoolProjectile which rocket is due; the launch position stays that of startPos.
Sequence WeaponRanged::MutliProjectileAttack_CR() {
    for (int i = 0; i < int(multiProjectileStartTransforms.size()); ++i) {
        nextMultiProjectileIndex = i;
        show(multiProjectileStartTransforms[i], false);
        AttackLogic();
        co_await seconds(timeBetweenShoot);
    }
}

void WeaponRanged::AttackLogic() {
    // The offsets replace the straight shot, so {-10, 0, 10} fires three and needs its 0 for the
    // middle one.
    if (mutlipleAttacks_RotY.empty()) ThroughProjectile(0);
    for (const float offset : mutlipleAttacks_RotY) ThroughProjectile(offset);
}

void WeaponRanged::ThroughProjectile(float yAngle) {
    if (weaponSideEffects) weaponSideEffects->DoSideEffects_OnStart();
    // Equal distances would divide by zero and so count as full reach. With 20 to 30, a target at
    // 25 gives 0.5 and one at 10 gives 0.
    const float reach =
        maxDist == minDist ? 1 : clamp01((distance(object().position(), target) - minDist) / (maxDist - minDist));

    Projectile& shot = PoolProjectile(launchRotation(reach, yAngle));
    const bool aimed = rangedWeaponType != HWACHA && rangedWeaponType != ORGAN_GUN && rangedWeaponType != JAVELLIN;
    if (aimed) shot.target = targetTrans;
    showShotLeaving();
    // At reach 0.5, speeds of 20 to 40 give 30; a fixed speed is maxSpeed.
    shot.InitStats(damage, shouldChangeSpeed ? mix(minSpeed, maxSpeed, reach) : maxSpeed, force, penetration);
    shot.InitBot(*parent, isPlayer);
    shot.Begin();
}

// Takes only the yaw from the target. The pitch comes from reach, so 0.5 between -10 and -25 gives
// -17.5 whatever the height difference. A launcher that follows its weapon ignores reach and fan
// offset alike.
Quat WeaponRanged::launchRotation(float reach, float yAngle) const {
    if (shouldFollowWeaponRotation) return startPos->rotation();
    const float yaw = toEuler(lookRotation(target - startPos->position())).y;
    return fromEuler(shouldRotate ? mix(minRot, maxRot, reach) : 0, yaw + yAngle, 0);
}

Projectile& WeaponRanged::PoolProjectile(Quat rotation) {
    const GameObject& pool = poolTagged(poolTag(rangedWeaponType, isPlayer));
    const Vec3 position = startPos->position();
    const bool skill = firesSkillVariant();
    // This pool type takes the index in the salvo, and 2 or 1 for the skill variant, instead of a
    // level and a flag.
    if (rangedWeaponType == HWACHA) {
        return pool.require<MultiProjectilePoolManager>().Trigger(position, rotation, nextMultiProjectileIndex,
                                                                  skill ? 2 : 1);
    }
    auto& shots = pool.require<BasicPoolManager>();
    if (rangedWeaponType == ORGAN_GUN) return shots.Trigger(position, rotation, level, startPos->localScale(), skill);
    return shots.Trigger(position, rotation, level, skill);
}

// A unit without BotSkill counts as neither usable nor piercing. The ballista ignores CanSkill,
// while the hwacha and organ gun need both.
bool WeaponRanged::firesSkillVariant() const {
    const BotSkill* skills = parent->get<BotSkill>();
    const bool usable = skills && skills->CanSkill(0), piercing = skills && skills->isPiercing;
    switch (rangedWeaponType) {
        case GUN: return true;
        case CANNON:
        case CATAPULT:
        case JAVELLIN: return usable;
        case BALLISTA: return piercing;
        case HWACHA:
        case ORGAN_GUN: return usable && piercing;
        default: return false;
    }
}

// Called after PoolProjectile has read the start point. The models are hidden before the early
// return, so they vanish even without a particle manager.
void WeaponRanged::showShotLeaving() {
    if (rangedWeaponType == CATAPULT || rangedWeaponType == HWACHA) show(startPos, false);
    show(reloadTransform, false);

    Particles_Manager* particles = AllReferencesManager::PARTICLES_MANAGER;
    if (!particles) return;
    if (rangedWeaponType == CANNON || rangedWeaponType == ORGAN_GUN) particles->PlayCannonParticle(*particleTransform);
    if (rangedWeaponType == GUN) particles->PlayPistolParticle(*particleTransform);
    if (rangedWeaponType == MACHINE_GUN) particles->PlayMachineGunParticle(*particleTransform);
}

void WeaponRanged::Reload() {
    switch (rangedWeaponType) {
        case BOW:
        case CATAPULT:
        case SENTINEL:
        case CROSSBOW:
        case BALLISTA:
        case JAVELLIN: return show(reloadTransform, true);
        case HWACHA:
            for (GameObject* rocket : multiProjectileStartTransforms) show(rocket, true);
            return;
        default: return;
    }
}

}  // namespace vexa
