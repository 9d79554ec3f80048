/*
 * Runs a ragdoll copy from the moment of death until it is destroyed. `takeOver` has to come
 * before `onStart`, because `Die` works out the throw from the place of death stored there and
 * then starts `Bury`.
 */
#include "battle/death/BotRagdollDeath.h"

#include "engine/physics/Ragdoll.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(BotRagdollDeath, forceRB, forceMultiplier, hideY, waitForBury, bone);

namespace {

constexpr float impulsePerForce = 2000;
constexpr float burySpeed = 0.005f;

}  // namespace

void BotRagdollDeath::takeOver(const ModelRenderer& living) {
    auto& looks = object().require<ModelRenderer>();
    looks.model = living.model;
    looks.band = living.band;
    looks.teamColor = living.teamColor;
    diedAt_ = living.object().position();
    object().setPosition(diedAt_);
    object().setRotation(living.object().rotation());
    initRagdoll(living);
}

void BotRagdollDeath::initRagdoll(const ModelRenderer& living) {
    if (bone) bone->fallFrom(living);
}

void BotRagdollDeath::Die() {
    if (!bone) return object().setActive(false);
    const Vec3 away = normalized(diedAt_ - fromPosition);
    // Adding the up axis to a level direction throws the body at 45 degrees.
    if (forceRB) forceRB->addImpulse((away + axis::up) * (force * forceMultiplier * impulsePerForce));
    start("Βury", Bury());
}

void BotRagdollDeath::resetRagdoll() {
    // `Die` starts `Bury` only when there is a bone, so it is not checked here.
    bone->sink();
}

Sequence BotRagdollDeath::Bury() {
    co_await seconds(waitForBury);
    resetRagdoll();
    while (object().position().y > hideY) {
        // From height 0 to the default -0.01 this takes two seconds, which is the time the limp
        // body has to sink.
        object().setLocalPosition(object().localPosition() - axis::up * (burySpeed * gameClock().delta()));
        co_await nextFrame();
    }
    object().destroy();
}

}  // namespace vexa
