// The launcher of every bow, gun and siege engine. It works out speed and direction from the distance to the target,
// takes the right projectile from its pool and launches it: alone, as a fan, or as a timed salvo.
#pragma once

#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vexa {

class Projectile;
class WeaponSideEffects;

class WeaponRanged : public Component {
public:
    enum class RangedWeaponType {
        BOW,
        CANNON,
        CATAPULT,
        GUN,
        SENTINEL,
        CROSSBOW,
        BALLISTA,
        SHURIKEN,
        MACHINE_GUN,
        FIRE_BALL,
        HWACHA,
        ORGAN_GUN,
        JAVELLIN
    };

    /// Where shots start at each weapon level; only the one in use is shown. Levels 2 and 3 may be absent.
    Ref<GameObject> projectileStartTransform_Level1, projectileStartTransform_Level2, projectileStartTransform_Level3;
    RangedWeaponType rangedWeaponType = RangedWeaponType::BOW;
    /// Speed and pitch go from their minimum to their maximum between these distances.
    float minDist = 20, maxDist = 30;
    bool shouldChangeSpeed = true;
    float minSpeed = 20, maxSpeed = 40;
    bool shouldRotate = false;
    float minRot = -10, maxRot = -25;
    bool shouldFollowWeaponRotation = false;
    /// The muzzle, and the ammunition that shows while loaded. Both default to the start point.
    Ref<GameObject> particleTransform, reloadTransform;
    /// The yaw offsets of a fan.
    std::vector<float> mutlipleAttacks_RotY;
    bool muteAudioAndShake = false;
    bool hasMultiStartTransforms = false;
    float timeBetweenShoot = 0.1f;
    std::vector<Ref<GameObject>> multiProjectileStartTransforms;

    float damage = 10;
    float force = 5;
    int level = 1;
    /// The most colliders that a fire ball's blast reaches.
    int penetration = 1;
    bool isPlayer = false;
    Ref<GameObject> startPos;

    void onEnable() override;

    void InitStats(float newDamage, float newForce, int newLevel, int newPenetration);
    void InitBot(GameObject& unit, bool blueSide);
    void Attack(GameObject& targetUnit);
    void StraightAttack();
    void Reload();

private:
    void InitStartPos();
    Sequence MutliProjectileAttack_CR();
    void AttackLogic();
    void ThroughProjectile(float yAngle);
    Projectile& PoolProjectile(Quat rotation);
    Quat launchRotation(float reach, float yAngle) const;
    bool firesSkillVariant() const;
    void showShotLeaving();
    void hideAmmunition();

    Ref<GameObject> parent;
    Ref<GameObject> targetTrans;
    Vec3 target{0};
    int nextMultiProjectileIndex = 0;
    Ref<WeaponSideEffects> weaponSideEffects;
};

VEXA_ENUM_NAMES(WeaponRanged::RangedWeaponType, BOW, CANNON, CATAPULT, GUN, SENTINEL, CROSSBOW, BALLISTA, SHURIKEN,
                MACHINE_GUN, FIRE_BALL, HWACHA, ORGAN_GUN, JAVELLIN)

}  // namespace vexa
