// The hub on a unit's root. Every part of the unit reaches the others and the scene's services through it, and it
// forwards each call to whichever movement or animation driver the unit carries.
#pragma once

#include <vector>

#include "battle/unit/MovementState.h"
#include "engine/scene/GameObject.h"

namespace vexa {

class AnimationDriver;
class AudioBattleManager;
class BasicMovement;
class BotAnimation;
class BotAnimation_Machine;
class BotAttack;
class BotAudio;
class BotCrash;
class BotFly;
class BotMovement;
class BotRagdoll;
class BotSkill;
class ChariotMovement;
class DestinationSetter;
class DetectGroundTarget;
class GameController;
class HorseMovement;
class HumanMovement;
class Particles_Manager;
class PathAgent;
class Rigidbody;
class SkillEffectManager;
class WeaponSideEffects;
struct StatsFinal;

class AllReferencesManager : public Component {
public:
    void onCreate() override;
    void onEnable() override;
    /// Fills the references to the unit's own parts. Works on a unit that has never been active.
    void findParts();

    void InitializeStats(const StatsFinal& stats, int cardLevel);
    void InitializeWeapons();
    void InitiazeMovement(float runSpeed, float walkSpeed, float rotateSpeed);
    /// Attack clips play at (1 + speed) times the rate of the unit's level.
    void ChangeAttackSpeed(float speed);
    void ResetAttackSpeed() { ChangeAttackSpeed(0); }

    void Move(MovementState movementState, BotMovement& target);
    void RotateToTarget(Vec3 position);
    void Animate();
    void Die(Vec3 fromPosition, float force);
    void ResetEverything();
    void ResetAnimator();
    void DisableAnimators();

    void StopWeaponSideEffects();
    void PauseWeaponEffectAudio(bool pause);
    void PlayAttackParticle(int i);
    void PlayAttackCameraShake();
    void PlayAttackAudio(int id = 0);

    void StartFlying();
    void FlyBegan();
    void FlyEnded();
    void Attacked();
    void AttackStart();
    void Crashed();

    bool IsRanged() const;
    bool IsStationary() const;
    bool IsPlayer() const;
    BotMovement* GetTargetEnemy() const;
    float GetForce() const;

    // Set by the unit's template.
    Ref<DetectGroundTarget> detectGroundTarget;
    Ref<GameObject> fly_shadow;
    Ref<WeaponSideEffects> weaponSideEffects;
    Ref<GameObject> rotateTransform;  // The part that turns to the target; none turns the whole body.
    std::vector<Ref<GameObject>> secondaryRotateTransforms;
    bool isMachine = false;  // Sinks whole at its death.
    bool isCharoit = false;  // Sinks whole while its crew and animals fall.

    // The parts on the root. Every unit has those of the first group.
    Ref<GameObject> thisTR;
    Ref<Rigidbody> thisRB;
    Ref<PathAgent> agent;
    Ref<DestinationSetter> destinationSetter;
    Ref<BotMovement> botMovement;
    Ref<BotSkill> botSkill;
    Ref<BotAttack> botAttack;
    Ref<BasicMovement> movementDriver;  // Whichever of the next three it has.

    Ref<HumanMovement> humanMovement;
    Ref<HorseMovement> horseMovement;
    Ref<ChariotMovement> chariotMovement;
    Ref<AnimationDriver> animationDriver;
    Ref<BotAnimation> botAnimation;
    Ref<BotAnimation_Machine> botAnimationMachine;
    std::vector<Ref<BotRagdoll>> botRagdoll;
    Ref<BotAudio> botAudio;
    Ref<BotCrash> botCrash;
    Ref<BotFly> botFly;

    float attackSpeedMultiplierFinal = 1;
    int level = 1;

    // The scene's services, found by the first unit that is created. Any but the controller may be empty.
    static inline Ref<GameController> GAME_CONTROLLER;
    static inline Ref<Particles_Manager> PARTICLES_MANAGER;
    static inline Ref<AudioBattleManager> AUDIO_BATTLE_MANAGER;
    static inline Ref<SkillEffectManager> SKILL_EFFECT_MANAGER;
};

}  // namespace vexa
