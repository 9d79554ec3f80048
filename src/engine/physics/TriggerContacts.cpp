/*
 * Finds out who entered and who left a trigger by comparing two lists of contacts. `update` lets
 * the physics gather what the trigger touches now, stores that list in the trigger for the next
 * step, then reports exits before entries, each to both parties. A contact pairs a collider with
 * the spell it had when found, so a changed spell counts as one exit and one entry.
 */
#include "engine/physics/TriggerContacts.h"

#include "engine/scene/GameObject.h"

namespace vexa {

void TriggerContacts::update(Collider& trigger) {
    findInside(trigger);
    // Both lists are settled before the first listener runs, so the loops need nothing from a
    // trigger that a listener destroys.
    before_ = trigger.inside_;
    trigger.inside_ = now_;

    const Contact self{trigger, trigger.spell_};
    for (const Contact& contact : before_) {
        if (!holds(now_, contact)) report(self, contact, &TriggerListener::onTriggerExit);
    }
    for (const Contact& contact : now_) {
        if (!holds(before_, contact)) report(self, contact, &TriggerListener::onTriggerEnter);
    }
}

void TriggerContacts::findInside(Collider& trigger) {
    Shape shape = trigger.shape();
    const Vec3 motion = shape.center - trigger.lastCenter_;
    // The search starts at the old centre and `lastCenter_` takes the new one: from x = 2 to x = 5
    // the shape starts at 2 with a motion of 3.
    if (trigger.swept) std::swap(shape.center, trigger.lastCenter_);
    const LayerMask mask = physics_.layersMeeting(trigger);
    const auto& found = trigger.swept ? physics_.findAlong(shape, motion, mask) : physics_.findTouching(shape, mask);

    now_.clear();
    const Rigidbody* ownBody = trigger.body();
    for (const Physics::Found& other : found) {
        if (!ownBody || other.collider->body() != ownBody) now_.push_back({other.collider, other.collider->spell_});
    }
}

bool TriggerContacts::isLive(const Contact& contact) {
    return contact.collider && contact.collider->running() && contact.collider->spell_ == contact.spell;
}

bool TriggerContacts::holds(const std::vector<Contact>& contacts, const Contact& contact) {
    return std::ranges::any_of(contacts, [&](const Contact& held) {
        return held.spell == contact.spell && held.collider.entity() == contact.collider.entity();
    });
}

void TriggerContacts::report(const Contact& trigger, const Contact& other, Handler handler) {
    // Checked again for each contact, as listeners told of an earlier one may have disabled either
    // party.
    if (!isLive(trigger) || !isLive(other)) return;
    Collider &volume = *trigger.collider, &visitor = *other.collider;
    tell(volume, visitor, handler);
    tell(visitor, volume, handler);
}

void TriggerContacts::tell(Collider& collider, Collider& other, Handler handler) {
    for (const Collider::Hearer& hearer : collider.hearers_) {
        if (hearer.component && hearer.component->running()) guarded([&] { (hearer.listener->*handler)(other); });
    }
}

}  // namespace vexa
