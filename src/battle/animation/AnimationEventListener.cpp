/*
 * Translates the named events of animation clips into calls on the unit. onAnimationEvent looks
 * the name up in a fixed table, drops most events of a dead unit, and runs the matching operation.
 * Attacks go through deliver, which works the weapon and then reports the attack to the references
 * manager; other operations call the weapons, the manager or the machine's driver directly.
 */
#include "battle/animation/AnimationEventListener.h"

#include <algorithm>

#include "battle/animation/BotAnimation_Machine.h"
#include "battle/movement/HorseMovement.h"
#include "battle/unit/AllReferencesManager.h"
#include "battle/unit/BotMovement.h"
#include "engine/core/Error.h"
#include "engine/scene/ComponentType.h"

namespace vexa {
namespace {

using Listener = AnimationEventListener;

// Wraps a member function in a plain one, so that operations with and without a parameter fit the
// same pointer type in the table. An AttackLanded event with argument 2 calls
// AnimationEvent_AttackLanded(2), whereas AttackStart drops its argument.
template <auto operation>
void call(Listener& listener, int argument) {
    if constexpr (std::is_invocable_v<decltype(operation), Listener&, int>) {
        (listener.*operation)(argument);
    } else {
        (listener.*operation)();
    }
}

struct Handler {
    std::string_view event;
    void (*run)(Listener&, int argument);
    bool alsoWhenDead = false;  // A wreck still plays its clips, but must not fight on.
};

// A new operation needs a row here, or a clip that names it makes onAnimationEvent throw. The text
// must match the clip's event exactly, including case.
constexpr Handler handlers[] = {
    {"AnimationEvent_AttackStart", call<&Listener::AnimationEvent_AttackStart>},
    {"AnimationEvent_AttackMelee", call<&Listener::AnimationEvent_AttackMelee>},
    {"AnimationEvent_AttackMelee1", call<&Listener::AnimationEvent_AttackMelee1>},
    {"AnimationEvent_AttackMelee2", call<&Listener::AnimationEvent_AttackMelee2>},
    {"AnimationEvent_ResetMelee", call<&Listener::AnimationEvent_ResetMelee>},
    {"AnimationEvent_ResetMelee1", call<&Listener::AnimationEvent_ResetMelee1>},
    {"AnimationEvent_ResetMelee2", call<&Listener::AnimationEvent_ResetMelee2>},
    {"AnimationEvent_AttackRanged", call<&Listener::AnimationEvent_AttackRanged>},
    {"AnimationEvent_AttackRanged1", call<&Listener::AnimationEvent_AttackRanged1>},
    {"AnimationEvent_AttackRanged2", call<&Listener::AnimationEvent_AttackRanged2>},
    {"AnimationEvent_AttackRanged3", call<&Listener::AnimationEvent_AttackRanged3>},
    {"AnimationEvent_AttackRanged4", call<&Listener::AnimationEvent_AttackRanged4>},
    {"AnimationEvent_AttackRanged5", call<&Listener::AnimationEvent_AttackRanged5>},
    {"AnimationEvent_Reload", call<&Listener::AnimationEvent_Reload>},
    {"AnimationEvent_Reload1", call<&Listener::AnimationEvent_Reload1>},
    {"AnimationEvent_Reload2", call<&Listener::AnimationEvent_Reload2>},
    {"AnimationEvent_AttackExplosion", call<&Listener::AnimationEvent_AttackExplosion>},
    {"AnimationEvent_AttackMachine", call<&Listener::AnimationEvent_AttackMachine>},
    {"AnimationEvent_AttackLanded", call<&Listener::AnimationEvent_AttackLanded>},
    {"AnimationEvent_DisableAnimators", call<&Listener::AnimationEvent_DisableAnimators>, true},
    {"AnimationEvent_StopSideEffects", call<&Listener::AnimationEvent_StopSideEffects>, true},
};

}  // namespace

VEXA_COMPONENT(AnimationEventListener, referencesManager, attackRangedWeapon);

void AnimationEventListener::onCreate() {
    // A manager that is already set is kept; the search upwards only fills a gap.
    if (!referencesManager) referencesManager = object().getInParents<AllReferencesManager>();
}

void AnimationEventListener::onAnimationEvent(const AnimationEvent& event) {
    const auto* handler = std::ranges::find(handlers, event.name, &Handler::event);
    // The lookup comes before the check for death, so an unknown name is reported for dead units
    // as well.
    if (handler == std::end(handlers)) throw Error("a unit's clip raises the unknown event '" + event.name + "'");
    // Once the unit is dead, only the rows marked true still run: freezing the animators and
    // stopping the weapons' side effects.
    if (handler->alsoWhenDead || !referencesManager->botMovement->isDead) handler->run(*this, event.argument);
}

BotAttack& AnimationEventListener::weapons() const {
    return *referencesManager->botAttack;
}

void AnimationEventListener::deliver(void (BotAttack::*attack)()) {
    (weapons().*attack)();
    // Reported after the weapon has acted, so the manager hears of the attack once the blow or
    // shot has been requested.
    referencesManager->Attacked();
}

void AnimationEventListener::AnimationEvent_AttackStart() {
    referencesManager->AttackStart();
}

void AnimationEventListener::AnimationEvent_AttackMelee() {
    deliver(&BotAttack::Attack_Melee);
    // Optional: a unit without a HorseMovement just strikes.
    if (referencesManager->horseMovement) referencesManager->horseMovement->Attacked();
}

void AnimationEventListener::AnimationEvent_AttackRanged() {
    // The position in this array is the value of attackRangedWeapon, so the order must not change.
    static constexpr std::array launchers{&BotAttack::Attack_Ranged,  &BotAttack::Attack_Ranged1,
                                          &BotAttack::Attack_Ranged2, &BotAttack::Attack_Ranged3,
                                          &BotAttack::Attack_Ranged4, &BotAttack::Attack_Ranged5};
    // A value of 2 fires Attack_Ranged2. Outside 0 to 5 nothing is fired, and since deliver is
    // skipped, no attack is reported either.
    if (attackRangedWeapon >= 0 && attackRangedWeapon < int(launchers.size())) deliver(launchers[attackRangedWeapon]);
}

void AnimationEventListener::AnimationEvent_AttackMachine() {
    // The event comes from the crew's clip, but the driver answers it by setting the attack
    // trigger on the machine's own body.
    referencesManager->botAnimationMachine->AttackMachine();
}

void AnimationEventListener::AnimationEvent_AttackLanded(int i) {
    // The index selects the particle only; sound and shake take none.
    referencesManager->PlayAttackParticle(i);
    referencesManager->PlayAttackAudio();
    referencesManager->PlayAttackCameraShake();
}

void AnimationEventListener::AnimationEvent_DisableAnimators() {
    referencesManager->DisableAnimators();
}

void AnimationEventListener::AnimationEvent_StopSideEffects() {
    referencesManager->StopWeaponSideEffects();
}

}  // namespace vexa
