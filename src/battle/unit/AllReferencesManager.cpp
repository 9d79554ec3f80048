/*
 * Collects a unit's components and the scene's services, then passes calls on to them. Creation
 * finds the parts first and the services second. Setting up has an order of its own:
 * InitializeStats stores the level and damage that InitializeWeapons later hands to the weapons.
 * Optional parts are tested before each use, so a call meant for a part the unit lacks does
 * nothing, while the required ones are used without a test.
 */
#include "battle/unit/AllReferencesManager.h"

#include "battle/animation/BotAnimation.h"
#include "battle/animation/BotAnimation_Machine.h"
#include "battle/controller/GameController.h"
#include "battle/death/BotRagdoll.h"
#include "battle/effects/Particles_Manager.h"
#include "battle/flight/BotCrash.h"
#include "battle/flight/BotFly.h"
#include "battle/movement/ChariotMovement.h"
#include "battle/movement/DestinationSetter.h"
#include "battle/movement/DetectGroundTarget.h"
#include "battle/movement/HorseMovement.h"
#include "battle/movement/HumanMovement.h"
#include "battle/skills/BotSkill.h"
#include "battle/skills/SkillEffectManager.h"
#include "battle/sound/AudioBattleManager.h"
#include "battle/unit/BotAttack.h"
#include "battle/unit/BotAudio.h"
#include "battle/unit/BotMovement.h"
#include "battle/weapons/WeaponExplosion.h"
#include "battle/weapons/WeaponSideEffects.h"
#include "data/records/ArmyRecord.h"
#include "engine/core/Error.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace vexa {
namespace {

// A search walks the whole world, so only a scene's first unit makes any.
void findServices() {
    using Hub = AllReferencesManager;
    // The controller stands for all four services. Once it is set there is no further search, so
    // another service that was not found then stays empty for the units that follow.
    if (Hub::GAME_CONTROLLER) return;
    Hub::GAME_CONTROLLER = world().findWithTag<GameController>("GameController");
    Hub::PARTICLES_MANAGER = world().findWithTag<Particles_Manager>("Particles_Manager");
    Hub::AUDIO_BATTLE_MANAGER = world().findWithTag<AudioBattleManager>("AudioBattleManager");
    Hub::SKILL_EFFECT_MANAGER = world().findWithTag<SkillEffectManager>("SkillEffectManager");
    // Only the controller is demanded, because its users, such as the camera shake in BotAttack,
    // call it without a test.
    if (!Hub::GAME_CONTROLLER) throw Error("a scene with units needs an object tagged 'GameController'");
}

}  // namespace

VEXA_COMPONENT(AllReferencesManager, detectGroundTarget, fly_shadow, weaponSideEffects, rotateTransform,
               secondaryRotateTransforms, isMachine, isCharoit);

void AllReferencesManager::onCreate() {
    findParts();
    findServices();
}

void AllReferencesManager::onEnable() {
    for (const auto& part : secondaryRotateTransforms) part->setActive(true);
}

void AllReferencesManager::findParts() {
    // A set thisTR marks the search as done. The method can thus be called early on an inactive
    // unit and again by onCreate without adding the ragdolls a second time.
    if (thisTR) return;
    GameObject& root = object();
    thisRB = root.require<Rigidbody>();
    agent = root.require<PathAgent>();
    destinationSetter = root.require<DestinationSetter>();
    botMovement = root.require<BotMovement>();
    botSkill = root.require<BotSkill>();
    botAttack = root.require<BotAttack>();
    // Asks for the base class, so it finds the same kind of component that one of the next three
    // lines finds by its concrete type. Those typed references serve the questions and calls that
    // concern one kind of movement only.
    movementDriver = root.require<BasicMovement>();
    humanMovement = root.get<HumanMovement>();
    horseMovement = root.get<HorseMovement>();
    chariotMovement = root.get<ChariotMovement>();
    animationDriver = root.get<AnimationDriver>();
    botAnimation = root.get<BotAnimation>();
    botAnimationMachine = root.get<BotAnimation_Machine>();
    for (BotRagdoll* link : root.getAll<BotRagdoll>()) botRagdoll.emplace_back(link);
    botAudio = root.get<BotAudio>();
    botCrash = root.get<BotCrash>();
    botFly = root.get<BotFly>();
    // Set last, so that a search cut short by a missing part does not count as finished.
    thisTR = root;
}

// Setting up

void AllReferencesManager::InitializeStats(const StatsFinal& stats, int cardLevel) {
    level = cardLevel;
    // Must be stored before ResetAttackSpeed below, which multiplies by it.
    attackSpeedMultiplierFinal = stats.attackSpeedMultiplierFinal;
    botMovement->InitHeath(stats.healthFinal);
    botMovement->InitMovementSpeed(stats.movementSpeedFinal);
    botMovement->InitAttackSpeed(attackSpeedMultiplierFinal);
    // Has to precede InitializeWeapons, which passes the resulting damage on to the weapons.
    botAttack->InitDamage(stats.damageFinal);
    // Amounts to a change of 0, so the clips start at exactly the multiplier of the unit's level.
    ResetAttackSpeed();
    if (animationDriver) animationDriver->InitializeMovementSpeed(stats.movementSpeedMultiplierFinal);
}

// Needs the stats and the unit's side to be set already: the side comes from BotMovement and
// decides the layer of the weapons.
void AllReferencesManager::InitializeWeapons() {
    botAttack->InitWeapons(IsPlayer());
    if (botCrash) botCrash->InitBot(*this);
    if (animationDriver) animationDriver->rest();
}

void AllReferencesManager::InitiazeMovement(float runSpeed, float walkSpeed, float rotateSpeed) {
    movementDriver->Initialize(runSpeed, walkSpeed, rotateSpeed);
}

void AllReferencesManager::ChangeAttackSpeed(float speed) {
    // The speed is an added fraction. With a multiplier of 1.2, a speed of 0.5 gives 1.5 * 1.2 =
    // 1.8. Each call starts again from the stored multiplier, so repeated changes replace each
    // other instead of adding up.
    if (animationDriver) animationDriver->InitializeAtackSpeed((1 + speed) * attackSpeedMultiplierFinal);
}

// Fighting

void AllReferencesManager::Move(MovementState movementState, BotMovement& target) {
    movementDriver->Move(movementState, target);
}

void AllReferencesManager::RotateToTarget(Vec3 position) {
    movementDriver->RotateToTarget(position);
}

void AllReferencesManager::Animate() {
    if (animationDriver) animationDriver->Animate();
}

// The movement part hears of the attack first, then the animation goes back to rest. Units without
// an animation driver skip the second step.
void AllReferencesManager::Attacked() {
    botMovement->Attacked();
    if (animationDriver) animationDriver->rest();
}

void AllReferencesManager::AttackStart() {
    botSkill->AttackStart();
}

void AllReferencesManager::Crashed() {
    // Only chariots react to a crash, and they handle it through their own Attacked.
    if (chariotMovement) chariotMovement->Attacked();
}

void AllReferencesManager::StartFlying() {
    // Only passes the order to BotFly. The ground detection and the shadow change in FlyBegan.
    if (botFly) botFly->Begin();
}

// Starts the search for ground targets with the unit's side and hides the shadow. FlyEnded must
// follow to undo both.
void AllReferencesManager::FlyBegan() {
    if (detectGroundTarget) detectGroundTarget->Begin(IsPlayer());
    if (fly_shadow) fly_shadow->setActive(false);
}

void AllReferencesManager::FlyEnded() {
    if (detectGroundTarget) detectGroundTarget->Stop();
    botMovement->StopFlying();
    if (fly_shadow) fly_shadow->setActive(true);
}

// Sounds and effects

void AllReferencesManager::StopWeaponSideEffects() {
    if (weaponSideEffects) weaponSideEffects->StopEverything();
}

void AllReferencesManager::PauseWeaponEffectAudio(bool pause) {
    if (weaponSideEffects) weaponSideEffects->PauseSound(pause);
}

void AllReferencesManager::PlayAttackParticle(int i) {
    botAttack->PlayAttackParticle(i);
}

void AllReferencesManager::PlayAttackCameraShake() {
    botAttack->PlayAttackCameraShake();
}

void AllReferencesManager::PlayAttackAudio(int id) {
    if (botAudio) botAudio->PlayAudioAttack(id);
}

// Ending

void AllReferencesManager::Die(Vec3 fromPosition, float force) {
    // The effects and the charge are stopped before the ragdolls take over the body.
    StopWeaponSideEffects();
    if (botAttack->weaponExplosion) botAttack->weaponExplosion->StopEverything();
    BotRagdoll::HandOver(*this, fromPosition, force);
}

// Resets the parts but leaves the level and the attack speed multiplier stored here as they are.
// New values come through InitializeStats.
void AllReferencesManager::ResetEverything() {
    ResetAnimator();
    if (botFly) botFly->ResetEverything();
    botAttack->ResetEverything();
    movementDriver->ResetEverything();
}

void AllReferencesManager::ResetAnimator() {
    if (animationDriver) animationDriver->ResetEverything();
}

void AllReferencesManager::DisableAnimators() {
    if (animationDriver) animationDriver->DisableAnimators();
}

// Questions

bool AllReferencesManager::IsRanged() const {
    // A chariot never counts as ranged, even with a launcher. Otherwise only the first launcher
    // slot decides, so a ranged unit's template must fill that one.
    return !chariotMovement && botAttack->weaponRanged;
}

bool AllReferencesManager::IsStationary() const {
    // Only human movement has this flag, so units that move in another way are not stationary.
    return humanMovement && humanMovement->isStationary;
}

bool AllReferencesManager::IsPlayer() const {
    return botMovement->isPlayer;
}

BotMovement* AllReferencesManager::GetTargetEnemy() const {
    // Null while the unit has no target, so callers must test it, as BotAttack does before a shot.
    return botMovement->targetEnemy;
}

float AllReferencesManager::GetForce() const {
    return botAttack->force;
}

}  // namespace vexa
