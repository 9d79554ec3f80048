// Hears the events of the animator on its object and hands them to the unit's weapons, skills and hub. Clips alone
// decide when a blow lands or a shot leaves; the events that they may name are listed in the source file.
#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/scene/GameObject.h"

namespace vexa {

class AllReferencesManager;

class AnimationEventListener : public Component, public AnimationEventReceiver {
public:
    void onCreate() override;
    /// Throws for an event that it does not know.
    void onAnimationEvent(const AnimationEvent& event) override;

    Ref<AllReferencesManager> referencesManager;  // The nearest one at or above this object, unless set.
    int attackRangedWeapon = 0;                   // The launcher that "AnimationEvent_AttackRanged" fires; 0 is all.
};

}  // namespace vexa
