#include "battle/animation/AnimationEventListener.h"

#include <algorithm>

#include "battle/animation/BotAnimation_Machine.h"
#include "battle/movement/HorseMovement.h"
#include "battle/unit/AllReferencesManager.h"
#include "battle/unit/BotAttack.h"
#include "battle/unit/BotMovement.h"
#include "engine/core/Error.h"
#include "engine/scene/ComponentType.h"

namespace vexa {
namespace {

using Hub = AllReferencesManager;

void strikeWithBoth(Hub& hub, int) {
    hub.botAttack->Attack_Melee();
    if (hub.horseMovement) hub.horseMovement->Attacked();
    hub.Attacked();
}

void strike(Hub& hub, int slot) {
    hub.botAttack->Attack_Melee(slot);
    hub.Attacked();
}

void shoot(Hub& hub, int slot) {
    if (slot < 0 || slot > BotAttack::rangedSlots) return;
    slot == 0 ? hub.botAttack->Attack_Ranged() : hub.botAttack->Attack_Ranged(slot);
    hub.Attacked();
}

void explode(Hub& hub, int) {
    hub.botAttack->Attack_Explosion();
    hub.Attacked();
}

void disarm(Hub& hub, int slot) {
    slot == 0 ? hub.botAttack->Reset_Melee() : hub.botAttack->Reset_Melee(slot);
}

void reload(Hub& hub, int slot) {
    slot == 0 ? hub.botAttack->Reload() : hub.botAttack->Reload(slot);
}

void fireMachine(Hub& hub, int) {
    hub.botAnimationMachine->AttackMachine();
}

void landBlow(Hub& hub, int weapon) {
    hub.PlayAttackParticle(weapon);
    hub.PlayAttackAudio();
    hub.PlayAttackCameraShake();
}

// In place of a slot: where the handler's number comes from.
constexpr int fromListener = -1, fromEvent = -2;

struct Handler {
    std::string_view name;  // After "AnimationEvent_".
    void (*run)(Hub&, int);
    int slot = 0;
    bool alsoWhenDead = false;  // A wreck still plays its clips, but must not fight on.
};

constexpr Handler handlers[] = {
    {"AttackStart", [](Hub& hub, int) { hub.AttackStart(); }},
    {"AttackMelee", strikeWithBoth},
    {"AttackMelee1", strike, 1},
    {"AttackMelee2", strike, 2},
    {"ResetMelee", disarm},
    {"ResetMelee1", disarm, 1},
    {"ResetMelee2", disarm, 2},
    {"AttackRanged", shoot, fromListener},
    {"AttackRanged1", shoot, 1},
    {"AttackRanged2", shoot, 2},
    {"AttackRanged3", shoot, 3},
    {"AttackRanged4", shoot, 4},
    {"AttackRanged5", shoot, 5},
    {"Reload", reload},
    {"Reload1", reload, 1},
    {"Reload2", reload, 2},
    {"AttackMachine", fireMachine},
    {"AttackExplosion", explode},
    {"AttackLanded", landBlow, fromEvent},
    {"DisableAnimators", [](Hub& hub, int) { hub.DisableAnimators(); }, 0, true},
    {"StopSideEffects", [](Hub& hub, int) { hub.StopWeaponSideEffects(); }, 0, true},
};

const Handler& handlerFor(std::string_view event) {
    constexpr std::string_view prefix = "AnimationEvent_";
    if (event.starts_with(prefix)) {
        const auto* found = std::ranges::find(handlers, event.substr(prefix.size()), &Handler::name);
        if (found != std::end(handlers)) return *found;
    }
    throw Error("a unit's clip raises the unknown event '" + std::string(event) + "'");
}

}  // namespace

VEXA_COMPONENT(AnimationEventListener, referencesManager, attackRangedWeapon);

void AnimationEventListener::onCreate() {
    if (!referencesManager) referencesManager = object().getInParents<Hub>();
}

void AnimationEventListener::onAnimationEvent(const AnimationEvent& event) {
    const Handler& handler = handlerFor(event.name);
    Hub& hub = *referencesManager;
    if (hub.botMovement->isDead && !handler.alsoWhenDead) return;
    const int slot = handler.slot;
    handler.run(hub, slot == fromListener ? attackRangedWeapon : slot == fromEvent ? event.argument : slot);
}

}  // namespace vexa
