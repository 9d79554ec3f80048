/*
 * Prepares the weapons in a unit's slots and passes on attacks, reloads and changes of damage or
 * penetration. InitDamage must run before InitWeapons, which gives the weapons m_damage along with
 * their layer and side. Later changes are written straight into the weapons, while the fields here
 * keep the values that the next change or reset starts from.
 */
#include "battle/unit/BotAttack.h"

#include "battle/controller/GameController.h"
#include "battle/unit/AllReferencesManager.h"
#include "battle/unit/BotMovement.h"
#include "battle/weapons/WeaponExplosion.h"
#include "battle/weapons/WeaponMelee.h"
#include "battle/weapons/WeaponRanged.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Layers.h"

namespace vexa {
namespace {

// Visits the filled slots in order. The arrays are built anew from the references at each call, so
// a slot that has changed since is seen.
template <class Weapon, std::size_t count, class Visit>
void forEachPresent(const std::array<Weapon*, count>& weapons, Visit visit) {
    for (Weapon* weapon : weapons) {
        if (weapon) visit(*weapon);
    }
}

}  // namespace

VEXA_COMPONENT(BotAttack, force, penetration, weaponMelee1, weaponMelee2, weaponRanged, weaponRanged2, weaponRanged3,
               weaponRanged4, weaponRanged5, weaponExplosion, playAudioFromAnimationEvents, shakeCamera, particleType);

void BotAttack::onCreate() {
    referencesManager = object().require<AllReferencesManager>();
}

std::array<WeaponMelee*, 2> BotAttack::melee() const {
    return {weaponMelee1, weaponMelee2};
}

std::array<WeaponRanged*, 5> BotAttack::ranged() const {
    return {weaponRanged, weaponRanged2, weaponRanged3, weaponRanged4, weaponRanged5};
}

void BotAttack::InitWeapons(bool isPlayer) {
    AllReferencesManager& hub = *referencesManager;
    // The layer tells the two sides' weapons apart, so isPlayer must be final by now.
    const int layer = layerIndex(isPlayer ? "Weapon2" : "Weapon");
    forEachPresent(melee(), [&](WeaponMelee& weapon) {
        weapon.object().setLayer(layer);
        // The order of the arguments differs between the three kinds of weapon: here penetration
        // comes before force, while launchers take it last and the charge takes none.
        weapon.InitStats(m_damage, penetration, force);
        weapon.InitBot(hub, object(), isPlayer, particleType, playAudioFromAnimationEvents);
    });
    forEachPresent(ranged(), [&](WeaponRanged& weapon) {
        weapon.object().setLayer(layer);
        // The level comes from the hub's InitializeStats. Level 1 is passed as 2.
        weapon.InitStats(m_damage, force, hub.level + 1, penetration);
        weapon.InitBot(object(), isPlayer);
    });
    if (weaponExplosion) {
        weaponExplosion->object().setLayer(layer);
        weaponExplosion->InitStats(m_damage, force);
        weaponExplosion->InitBot(hub, object(), isPlayer);
    }
}

void BotAttack::ResetEverything() {
    Reset_Melee();  // A swing that the reset cuts short would be armed at the start of the next battle.
    if (weaponExplosion) weaponExplosion->ResetEverything();
}

void BotAttack::arm(const Ref<WeaponMelee>& weapon) {
    if (weapon) weapon->Attack();
}

void BotAttack::Attack_Melee() {
    Attack_Melee1();
    Attack_Melee2();
}

void BotAttack::disarm(const Ref<WeaponMelee>& weapon) {
    if (weapon) weapon->ResetWeapon();
}

void BotAttack::Reset_Melee() {
    Reset_Melee1();
    Reset_Melee2();
}

void BotAttack::shoot(const Ref<WeaponRanged>& weapon) {
    if (!weapon) return;
    // The target is looked up at the moment of the shot, and again for each launcher of a volley.
    // Without one the weapon still fires, straight ahead.
    if (BotMovement* target = referencesManager->GetTargetEnemy()) {
        weapon->Attack(target->object());
    } else {
        weapon->StraightAttack();
    }
    // Shake and sound belong to each shot. If three launchers fire together and two are muted, the
    // volley shakes the camera and sounds once.
    if (weapon->muteAudioAndShake) return;
    PlayAttackCameraShake();
    referencesManager->PlayAttackAudio();
}

void BotAttack::Attack_Ranged() {
    forEachPresent(ranged(), [this](WeaponRanged& weapon) { shoot(weapon); });
}

void BotAttack::reload(const Ref<WeaponRanged>& weapon) {
    if (weapon) weapon->Reload();
}

void BotAttack::Reload() {
    Reload1();
    Reload2();
}

void BotAttack::Attack_Explosion() {
    if (weaponExplosion) weaponExplosion->Attack();
}

void BotAttack::PlayAttackParticle(int i) {
    // Indexes other than 0 and 1 match no weapon and do nothing.
    if (i == 0 && weaponMelee1) weaponMelee1->PlayAttackParticle();
    if (i == 1 && weaponMelee2) weaponMelee2->PlayAttackParticle();
}

void BotAttack::PlayAttackCameraShake() {
    if (shakeCamera) AllReferencesManager::GAME_CONTROLLER->ShakeCamera(object().position());
}

void BotAttack::InitDamage(float baseDamage) {
    damage = baseDamage;
    // The bonus counts only if AddBaseDamage ran before this call and after onEnable, which clears
    // it. A base of 40 with a bonus of 5 leaves damage at 40 and m_damage at 45.
    m_damage = baseDamage + BaseAddDamage;
}

void BotAttack::SetDamage(float _damage) {
    // Leaves m_damage alone, so ChangeDamage does not build up: from 45, adding 10 twice gives the
    // weapons 55 both times. AddDamage raises m_damage itself and gives 55, then 65.
    const auto set = [&](auto& weapon) { weapon.damage = _damage; };
    forEachPresent(melee(), set);
    forEachPresent(ranged(), set);
    if (weaponExplosion) set(*weaponExplosion);
}

void BotAttack::SetPenetration(int _penetration) {
    // Writes to the weapons only. The field keeps the template's value, which ResetPenetration
    // puts back. The charge is left out, as it is set up without a penetration.
    const auto set = [&](auto& weapon) { weapon.penetration = _penetration; };
    forEachPresent(melee(), set);
    forEachPresent(ranged(), set);
}

}  // namespace vexa
