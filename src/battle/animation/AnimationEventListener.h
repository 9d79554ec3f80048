// Hears the events of the animator on its object and hands them to the unit's weapons, skills and hub. Clips alone
// decide when a blow lands or a shot leaves, by naming the operations below.
#pragma once

#include "battle/unit/BotAttack.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/scene/GameObject.h"

namespace vexa {

class AnimationEventListener : public Component, public AnimationEventReceiver {
public:
    void onCreate() override;
    /// Throws for an event that it does not know.
    void onAnimationEvent(const AnimationEvent& event) override;

    void AnimationEvent_AttackStart();
    /// Both weapons. Only this one starts a cavalry charge.
    void AnimationEvent_AttackMelee();
    void AnimationEvent_AttackMelee1() { deliver(&BotAttack::Attack_Melee1); }
    void AnimationEvent_AttackMelee2() { deliver(&BotAttack::Attack_Melee2); }
    void AnimationEvent_ResetMelee() { weapons().Reset_Melee(); }
    void AnimationEvent_ResetMelee1() { weapons().Reset_Melee1(); }
    void AnimationEvent_ResetMelee2() { weapons().Reset_Melee2(); }
    void AnimationEvent_AttackRanged();
    void AnimationEvent_AttackRanged1() { deliver(&BotAttack::Attack_Ranged1); }
    void AnimationEvent_AttackRanged2() { deliver(&BotAttack::Attack_Ranged2); }
    void AnimationEvent_AttackRanged3() { deliver(&BotAttack::Attack_Ranged3); }
    void AnimationEvent_AttackRanged4() { deliver(&BotAttack::Attack_Ranged4); }
    void AnimationEvent_AttackRanged5() { deliver(&BotAttack::Attack_Ranged5); }
    void AnimationEvent_Reload() { weapons().Reload(); }
    void AnimationEvent_Reload1() { weapons().Reload1(); }
    void AnimationEvent_Reload2() { weapons().Reload2(); }
    void AnimationEvent_AttackExplosion() { deliver(&BotAttack::Attack_Explosion); }
    /// From a crew clip: fires the machine.
    void AnimationEvent_AttackMachine();
    /// The dust, sound and shake of a blow with the melee weapon of this index.
    void AnimationEvent_AttackLanded(int i);
    void AnimationEvent_DisableAnimators();
    void AnimationEvent_StopSideEffects();

    Ref<AllReferencesManager> referencesManager;  // The nearest one at or above this object, unless set.
    int attackRangedWeapon = 0;                   // The launcher that "AnimationEvent_AttackRanged" fires; 0 is all.

private:
    BotAttack& weapons() const;
    /// Counts as an attack even if that slot is empty.
    void deliver(void (BotAttack::*attack)());
};

}  // namespace vexa
