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
    void onCreate() override;
    void onEnable() override { BaseAddDamage = 0; }

    void InitWeapons(bool isPlayer);
    void ResetEverything();

    // An empty slot does nothing. Without a number, every slot acts in turn; for `Reload` only the first two.
    void Attack_Melee();
    void Attack_Melee1() { arm(weaponMelee1); }
    void Attack_Melee2() { arm(weaponMelee2); }
    void Reset_Melee();
    void Reset_Melee1() { disarm(weaponMelee1); }
    void Reset_Melee2() { disarm(weaponMelee2); }
    void Attack_Ranged();
    void Attack_Ranged1() { shoot(weaponRanged); }
    void Attack_Ranged2() { shoot(weaponRanged2); }
    void Attack_Ranged3() { shoot(weaponRanged3); }
    void Attack_Ranged4() { shoot(weaponRanged4); }
    void Attack_Ranged5() { shoot(weaponRanged5); }
    void Reload();
    void Reload1() { reload(weaponRanged); }
    void Reload2() { reload(weaponRanged2); }
    void Reload3() { reload(weaponRanged3); }
    void Reload4() { reload(weaponRanged4); }
    void Reload5() { reload(weaponRanged5); }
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
    std::array<WeaponMelee*, 2> melee() const;
    std::array<WeaponRanged*, 5> ranged() const;
    static void arm(const Ref<WeaponMelee>& weapon);
    static void disarm(const Ref<WeaponMelee>& weapon);
    void shoot(const Ref<WeaponRanged>& weapon);
    static void reload(const Ref<WeaponRanged>& weapon);
    void SetDamage(float _damage);
    void SetPenetration(int _penetration);
};

}  // namespace vexa
