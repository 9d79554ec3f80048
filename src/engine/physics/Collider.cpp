/*
 * Connects colliders to the physics system. Creation looks up the body and the listeners once;
 * enabling files the collider with either the solids or the triggers, and disabling takes it out
 * again. A slot of 0 or more marks a collider filed as solid.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(BoxCollider, size);
VEXA_COMPONENT(SphereCollider, radius);
VEXA_COMPONENT(CapsuleCollider, radius, height);

void Collider::onCreate() {
    body_ = object().getInParents<Rigidbody>();
    const auto addListeners = [this](const GameObject& holder) {
        for (const auto& component : holder.components()) {
            if (auto* listener = dynamic_cast<TriggerListener*>(component.get()))
                hearers_.push_back({*component, listener});
        }
    };
    addListeners(object());
    // Without the second test, listeners beside the body would be listed twice.
    if (body_ && &body_->object() != &object()) addListeners(body_->object());
}

void Collider::onEnable() {
    ++spell_;
    if (isTrigger) {
        // A sweep must not start from where the trigger was in an earlier spell.
        lastCenter_ = shape().center;
        engineSystem<Physics>().triggers.add(*this);
    } else {
        slot_ = engineSystem<Physics>().solids.add(*this);
    }
}

void Collider::onDisable() {
    // Goes by the slot, as `isTrigger` may have changed since enabling. Resetting it keeps
    // `onMoved` from marking a slot that another collider may have taken over.
    if (slot_ >= 0) return engineSystem<Physics>().solids.remove(std::exchange(slot_, -1));
    engineSystem<Physics>().triggers.remove(*this);
    inside_.clear();
}

void Collider::onMoved() {
    if (slot_ >= 0) engineSystem<Physics>().solids.markMoved(slot_);
}

Rigidbody* Collider::body() const {
    return body_;
}

Shape BoxCollider::shape() const {
    return Shape::box(object().toWorld(center), size / 2.0f, object().rotation(), object().scale());
}

Shape SphereCollider::shape() const {
    return Shape::sphere(object().toWorld(center), radius, object().scale());
}

Shape CapsuleCollider::shape() const {
    return Shape::capsule(object().toWorld(center), radius, height, object().rotation(), object().scale());
}

}  // namespace vexa
