// Owns a unit's weapons: up to two melee weapons, five launchers and one charge. It sets them up for a battle, fires
// them when the clips say so, and lets skills change their damage and penetration.
#pragma once

#include <array>

#include "battle/weapons/AttackParticleType.h"
#include "engine/scene/GameObject.h"

namespace vexa {

class AllReferencesManager;
class WeaponExplosion;
class WeaponMelee;
class WeaponRanged;

class BotAttack : public Component {
public:
    static constexpr int meleeSlots = 2, rangedSlots = 5;

    void onCreate() override;
    void onEnable() override { BaseAddDamage = 0; }

    void InitWeapons(bool isPlayer);
    void ResetEverything();

    // Slots count from 1; an empty one does nothing.
    void Attack_Melee(int slot);
    void Reset_Melee(int slot);
    void Attack_Ranged(int slot);
    void Reload(int slot);
    // Every slot in turn; `Reload` only the first two.
    void Attack_Melee();
    void Reset_Melee();
    void Attack_Ranged();
    void Reload();
    void Attack_Explosion();
    /// Of the melee weapon with this index, from 0.
    void PlayAttackParticle(int i);
    void PlayAttackCameraShake();

    void InitDamage(float baseDamage);
    void ChangeDamage(float add) { SetDamage(m_damage + add); }
    void AddDamage(float add) { SetDamage(m_damage += add); }
    void AddDamagePercentage(float add) { SetDamage(m_damage + m_damage * add); }
    void AddBaseDamage(float add) { BaseAddDamage = add; }
    void ResetDamage() { SetDamage(damage); }
    void AddPenetration(int add) { SetPenetration(add); }
    void ResetPenetration() { SetPenetration(penetration); }

    // Set by the unit's template.
    float force = 5;
    int penetration = 1;
    Ref<WeaponMelee> weaponMelee1, weaponMelee2;
    Ref<WeaponRanged> weaponRanged, weaponRanged2, weaponRanged3, weaponRanged4, weaponRanged5;
    Ref<WeaponExplosion> weaponExplosion;
    bool playAudioFromAnimationEvents = false;
    bool shakeCamera = false;
    AttackParticleType particleType = AttackParticleType::NOTHING;

    Ref<AllReferencesManager> referencesManager;
    float damage = 10;        // At the unit's card level.
    float m_damage = 10;      // The same plus `BaseAddDamage`.
    float BaseAddDamage = 0;  // Earned in formation during the set-up.

private:
    std::array<WeaponMelee*, meleeSlots> melee() const;
    std::array<WeaponRanged*, rangedSlots> ranged() const;
    void SetDamage(float _damage);
    void SetPenetration(int _penetration);
};

}  // namespace vexa
