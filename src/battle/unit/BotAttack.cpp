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

template <class Weapon, std::size_t count>
Weapon* inSlot(const std::array<Weapon*, count>& weapons, int slot) {
    return slot >= 1 && slot <= int(count) ? weapons[slot - 1] : nullptr;
}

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

std::array<WeaponMelee*, BotAttack::meleeSlots> BotAttack::melee() const {
    return {weaponMelee1, weaponMelee2};
}

std::array<WeaponRanged*, BotAttack::rangedSlots> BotAttack::ranged() const {
    return {weaponRanged, weaponRanged2, weaponRanged3, weaponRanged4, weaponRanged5};
}

void BotAttack::InitWeapons(bool isPlayer) {
    AllReferencesManager& hub = *referencesManager;
    const int layer = layerIndex(isPlayer ? "Weapon2" : "Weapon");
    forEachPresent(melee(), [&](WeaponMelee& weapon) {
        weapon.object().setLayer(layer);
        weapon.InitStats(m_damage, penetration, force);
        weapon.InitBot(hub, object(), isPlayer, particleType, playAudioFromAnimationEvents);
    });
    forEachPresent(ranged(), [&](WeaponRanged& weapon) {
        weapon.object().setLayer(layer);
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

void BotAttack::Attack_Melee(int slot) {
    if (WeaponMelee* weapon = inSlot(melee(), slot)) weapon->Attack();
}

void BotAttack::Attack_Melee() {
    forEachPresent(melee(), [](WeaponMelee& weapon) { weapon.Attack(); });
}

void BotAttack::Reset_Melee(int slot) {
    if (WeaponMelee* weapon = inSlot(melee(), slot)) weapon->ResetWeapon();
}

void BotAttack::Reset_Melee() {
    forEachPresent(melee(), [](WeaponMelee& weapon) { weapon.ResetWeapon(); });
}

void BotAttack::Attack_Ranged(int slot) {
    WeaponRanged* weapon = inSlot(ranged(), slot);
    if (!weapon) return;
    if (BotMovement* target = referencesManager->GetTargetEnemy()) {
        weapon->Attack(target->object());
    } else {
        weapon->StraightAttack();
    }
    if (weapon->muteAudioAndShake) return;
    PlayAttackCameraShake();
    referencesManager->PlayAttackAudio();
}

void BotAttack::Attack_Ranged() {
    for (int slot = 1; slot <= rangedSlots; ++slot) Attack_Ranged(slot);
}

void BotAttack::Reload(int slot) {
    if (WeaponRanged* weapon = inSlot(ranged(), slot)) weapon->Reload();
}

void BotAttack::Reload() {
    Reload(1);
    Reload(2);
}

void BotAttack::Attack_Explosion() {
    if (weaponExplosion) weaponExplosion->Attack();
}

void BotAttack::PlayAttackParticle(int i) {
    if (WeaponMelee* weapon = inSlot(melee(), i + 1)) weapon->PlayAttackParticle();
}

void BotAttack::PlayAttackCameraShake() {
    if (shakeCamera) AllReferencesManager::GAME_CONTROLLER->ShakeCamera(object().position());
}

void BotAttack::InitDamage(float baseDamage) {
    damage = baseDamage;
    m_damage = baseDamage + BaseAddDamage;
}

void BotAttack::SetDamage(float _damage) {
    const auto set = [&](auto& weapon) { weapon.damage = _damage; };
    forEachPresent(melee(), set);
    forEachPresent(ranged(), set);
    if (weaponExplosion) set(*weaponExplosion);
}

void BotAttack::SetPenetration(int _penetration) {
    const auto set = [&](auto& weapon) { weapon.penetration = _penetration; };
    forEachPresent(melee(), set);
    forEachPresent(ranged(), set);
}

}  // namespace vexa
