// A trigger volume on a blade, club or horn. It is armed for the length of a swing and damages the enemy units
// that it touches, up to its penetration.
#pragma once

#include "battle/weapons/AttackParticleType.h"
#include "engine/physics/Collider.h"

namespace vexa {

class AllReferencesManager;
class WeaponSideEffects;

class WeaponMelee : public Component, public TriggerListener {
public:
    /// -1 is the unit's main attack sound.
    int attackSoundID = -1;
    float damage = 10;
    int penetration = 1;
    float force = 5;
    bool isPlayer = false;

    void onCreate() override;
    void onTriggerEnter(Collider& other) override;

    void InitStats(float newDamage, int newPenetration, float newForce);
    void InitBot(AllReferencesManager& hub, GameObject& unit, bool blueSide, AttackParticleType particleType,
                 bool audioFromAnimationEvents);
    /// Arms the weapon for one swing.
    void Attack();
    void ResetWeapon();
    void PlayAttackAudio();
    void PlayAttackParticle();

private:
    int countPene = 0;
    Ref<GameObject> parent;
    Ref<Collider> coll;
    Ref<AllReferencesManager> referencesManager;
    Ref<WeaponSideEffects> weaponSideEffects;
    AttackParticleType attackParticleType = AttackParticleType::NOTHING;
    bool playAudioFromAnimationEvents = false;
};

}  // namespace vexa
