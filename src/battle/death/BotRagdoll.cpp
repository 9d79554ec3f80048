/*
 * Replaces a dead unit by ragdoll copies of its parts, or sinks it into the ground. `HandOver`
 * reads the links from the unit's hub and decides between the two. Each copy then runs on its own
 * as a `BotRagdollDeath`, while the link remembers that it hid its part until `onEnable` shows it
 * again.
 */
#include "battle/death/BotRagdoll.h"

#include "battle/death/BotRagdollDeath.h"
#include "battle/unit/AllReferencesManager.h"
#include "engine/model/ModelRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace vexa {

VEXA_COMPONENT(BotRagdoll, RagdollDeath, parent, hideY, speed);

namespace {

constexpr std::string_view defaultTemplate = "battle/Ragdoll";
constexpr float waitBeforeSinking = 1;

/// Null in a scene that has none: the copies are roots then.
GameObject* ragdollPool() {
    static Ref<GameObject> pool;
    if (!pool) pool = world().findWithTag("BotRagdollPool");
    return pool;
}

}  // namespace

void BotRagdoll::HandOver(AllReferencesManager& hub, Vec3 fromPosition, float force) {
    std::span<const Ref<BotRagdoll>> links = hub.botRagdoll;
    if (links.empty()) return;
    // A machine only sinks. A chariot sinks too, but its remaining links still become copies.
    if (hub.isMachine || hub.isCharoit) {
        hub.start("bury", links[0]->bury());
        if (hub.isMachine) return;
        links = links.subspan(1);
    }
    // All copies come first: hiding a mount would also take away the pose of its rider.
    for (const BotRagdoll* link : links) link->makeCopy(fromPosition, force);
    for (BotRagdoll* link : links) link->hidePart();
}

void BotRagdoll::makeCopy(Vec3 fromPosition, float force) const {
    const auto* living = parent->getInChildren<ModelRenderer>();
    if (!living) return;
    const GameObject& original = RagdollDeath ? RagdollDeath->object() : world().loadTemplate(defaultTemplate);
    auto& copy = instantiate(original, ragdollPool()).require<BotRagdollDeath>();
    // The copy's `onStart` uses the blow and the place of death, so they must be set before it
    // runs.
    copy.fromPosition = fromPosition;
    copy.force = force;
    copy.takeOver(*living);
}

void BotRagdoll::hidePart() {
    // A part that was hidden already is not recorded, so `onEnable` does not reveal it.
    hidPart_ = parent->activeSelf();
    parent->setActive(false);
}

void BotRagdoll::onEnable() {
    if (std::exchange(hidPart_, false)) parent->setActive(true);
}

Sequence BotRagdoll::bury() {
    co_await seconds(waitBeforeSinking);
    if (auto* collider = object().get<Collider>()) collider->setEnabled(false);
    while (object().position().y > hideY) {
        // At the default speed of 1, a unit at height 0 takes four seconds to reach -4.
        object().setPosition(object().position() - axis::up * (speed * gameClock().delta()));
        co_await nextFrame();
    }
    object().setActive(false);
}

}  // namespace vexa
