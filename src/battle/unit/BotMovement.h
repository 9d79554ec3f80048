// A unit's state machine. Each frame it takes the enemy that the controller paired it with and chooses a state; each
// physics step it hands both to the movement driver. Every hit of the battle arrives here.
#pragma once

#include <functional>
#include <vector>

#include "battle/unit/MovementState.h"
#include "engine/scene/GameObject.h"

namespace vexa {

class AllReferencesManager;
class BotInfo;
class Collider;

/// The time stamp of something that has not happened yet, early enough to hold nothing back.
inline constexpr float longAgo = -100;

class BotMovement : public Component {
public:
    struct AttackDistance {
        float hitDitance = 0;  // The greatest distance at which this attack is used.
        VEXA_FIELDS(AttackDistance, hitDitance);
    };

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onFixedUpdate() override;

    void Begin();
    /// Alive, and the battle runs or the unit is in flight.
    bool CanPlay() const;
    bool flying() const { return currentMovementState == MovementState::FLY; }

    /// A hit from the unit `fromObj`, filtered by the skills. Dropped unless the unit can play and is on the ground.
    void ReceiveDamage(float damage, GameObject* fromObj, float force, bool isArrow);
    /// The same without the filter; a negative amount heals beyond full health.
    void FromReceiveDamage(float damage, GameObject* fromObj);
    void Die(Vec3 fromPosition, float force);

    /// Stops the path agent until the movement driver sends it somewhere again.
    void halt();
    void MakeKinematic();
    void ResetVariables();
    void ResetEverything();

    Vec2 GetPosition() const { return onGround(object().position()); }
    /// One more than the index of the last attack distance that covers the target, else 0; -1 without any.
    int GetAttackID() const;
    void StartFlying();
    void FlyEnded();
    void StopFlying();
    void Attacked();
    void Animate();

    void InitHeath(float fullHealth);
    void InitMovementSpeed(float speed);
    void InitAttackSpeed(float percent);
    void AddHealth(float add);
    void AddBaseHealth(float add) { BaseAddHealth = add; }
    void ResetHealth() { m_health = health; }
    void ChangeWalkDis(float dis) { walkDistance = dis; }
    void ChangeHitDis(float add) { hitDistance = ResetHitDistance + add; }
    void ResetHitDis() { hitDistance = ResetHitDistance; }

    // Set by the unit's template.
    Ref<GameObject> headCamera;
    float walkDistance = 5;
    float hitDistance = 3;
    std::vector<AttackDistance> attackDistances;
    float timeBetweenAttacks = 0;
    float rotateSpeed = 10;
    bool canFly = false;
    float minTimeBetween_Fly = 5, maxTimeBetween_Fly = 30;
    bool keepKinematic = false;
    bool hasBigCollider = false;
    bool isMelee = false;  // Its reach follows from its own and its target's size.

    Ref<AllReferencesManager> referencesManager;
    BotInfo* thisBotInfo = nullptr;
    std::vector<Ref<Collider>> thisColliders;
    Ref<BotMovement> targetEnemy;
    MovementState currentMovementState = MovementState::IDLE;
    bool isPlayer = false;
    bool isDead = false;
    bool hasCameraOnHead = false;
    float health = 100;  // Full health.
    float m_health = 100;
    float BaseAddHealth = 0;
    float runSpeed = 10, walkSpeed = 5;
    float ResetWalkDistance = 5, ResetHitDistance = 2;
    float distanceFromTarget = 0;
    float _timeBetweenAttacks = 0;
    float lastTime_Attack = longAgo;
    float timeBetween_Fly = 5;
    float lastTime_Fly = longAgo;

    // The skills' hooks.
    std::function<float(float damage, GameObject* source, bool isArrow)> ReceiveDamageAction;
    std::function<void(GameObject* killer)> DieAction;
    std::function<void(float distance)> FindMoveMentAction;
    Action GameBeginAction;

private:
    void CheckForTarget();
    void FindMovementState();
    MovementState stateTowardsTarget();
    bool vulnerable() const { return CanPlay() && !flying(); }
    void loseHealth(float amount, GameObject* source, float force);
    void enableColliders(bool enabled);
};

}  // namespace vexa
