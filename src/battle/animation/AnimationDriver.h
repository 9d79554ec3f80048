// The base of the drivers that turn a unit's state into the parameters of its animators: the one on its root, for the
// body, and those of its crew, if it has one. Parameters are written only when the state changes.
#pragma once

#include <span>

#include "battle/unit/MovementState.h"
#include "engine/animation/ParameterId.h"
#include "engine/scene/GameObject.h"

namespace vexa {

class Animator;
class BotMovement;

class AnimationDriver : public Component {
public:
    /// Every frame, after the state has been chosen.
    virtual void Animate();
    void InitializeAtackSpeed(float attackSpeed);
    void InitializeMovementSpeed(float movementSpeed);
    /// Holds the next attack clip back for `restTime`.
    void rest();
    /// Every animator is enabled and back in its first state.
    virtual void ResetEverything();
    /// Freezes the body; the crew goes on.
    virtual void DisableAnimators();

    void onCreate() override;
    void onEnable() override { forgetState(); }

    /// From a blow to the start of the next attack. It passes at the speed of the attack clips, so a skill that changes
    /// that speed changes how often the unit strikes, and not only its wind-up.
    float restTime = 0;
    VEXA_FIELDS(AnimationDriver, restTime);

protected:
    virtual void apply(MovementState state) = 0;
    virtual std::span<const Ref<Animator>> crew() const { return {}; }

    Animator& body() const;
    /// Tells these animators which attack suits the target's distance, at most once a second.
    void refreshAttackBand(std::span<const Ref<Animator>> animators);
    void playDeath();
    static void setGait(Animator& animator, MovementState state);

    Ref<BotMovement> unit_;
    mutable Ref<Animator> thisAnimator;
    MovementState lastMovementState = MovementState::IDLE;

private:
    void setEverywhere(ParameterId id, float value);
    void forgetState();
    void passRest();

    float lastTime_attackID = 0;
    float attackSpeed_ = 1;
    float restLeft_ = 0;
};

}  // namespace vexa
