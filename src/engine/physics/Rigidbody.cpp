/*
 * Moves a body by sweeping its solid collider along its velocity, and tells listeners of new
 * contacts. simulate() applies forces, fly() travels and bounces, and feelContacts() then forgets
 * contacts that have ended and, for a body at rest, finds new ones. The list touching_ links them:
 * it keeps a lasting contact from being reported twice and lets a body pass through another that
 * it has already struck.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Rigidbody, isKinematic, useGravity, fallsAfterHit, freezeHeight, mass, bounciness, friction,
               faceVelocity);

namespace {

/// Bodies this near count as touching: walkers are kept just apart, and resting bodies must not touch anew each step.
constexpr float contactSkin = 0.15f;
/// Slower impacts do not bounce, so that a body comes to rest.
constexpr float slowestBounce = 1.5f;
constexpr float slowestFacedSpeed = 2;
constexpr int mostHitsPerStep = 4;

}  // namespace

void Rigidbody::onCreate() {
    colliders_ = object().getAll<Collider>();
    listeners_ = object().getAll<CollisionListener>();
}

void Rigidbody::onEnable() {
    // Equal places keep the body from being drawn on its way from where it was last enabled.
    previous_ = current_ = place();
    engineSystem<Physics>().bodies.add(*this);
}

void Rigidbody::onDisable() {
    engineSystem<Physics>().bodies.remove(*this);
    touching_.clear();
    velocity = force_ = Vec3(0);
    hasHit_ = false;
}

void Rigidbody::simulate() {
    // The force is taken even from a kinematic body, or it would pile up and strike when the body
    // is released.
    Vec3 acceleration = std::exchange(force_, Vec3(0)) / mass;
    if (isKinematic) return touching_.clear();
    if (useGravity || (fallsAfterHit && hasHit_)) acceleration.y -= Physics::gravity;
    velocity += acceleration * Clock::fixedDelta;
    if (freezeHeight) velocity.y = 0;

    if (velocity != Vec3(0)) fly(solidCollider());
    // With nobody to tell and nothing to forget, the search is spared.
    if (listeners_.empty() && touching_.empty()) return;
    if (Collider* collider = solidCollider()) {
        feelContacts(*collider);
    } else {
        touching_.clear();
    }
}

void Rigidbody::fly(Collider* collider) {
    Physics& physics = engineSystem<Physics>();
    if (faceVelocity && touching_.empty() && length(velocity) > slowestFacedSpeed)
        object().setRotation(lookRotation(velocity));

    float timeLeft = Clock::fixedDelta;
    for (int hits = 0; hits < mostHitsPerStep; ++hits) {
        const Vec3 motion = velocity * timeLeft;
        std::optional<Physics::Found> hit;
        if (collider && collider->running()) {
            // Hits come nearest first, so the first that is not skipped counts. Skipped are the
            // body's own colliders, bodies it already ploughs through, and surfaces that it leaves
            // or slides along.
            for (const auto& found : physics.findAlong(collider->shape(), motion, physics.layersMeeting(*collider))) {
                const Rigidbody* other = found.collider->body();
                const bool ploughing = other && touches(*found.collider);
                if (other == this || ploughing || dot(found.normal, motion) > -1e-5f) continue;
                hit = found;
                break;
            }
        }
        object().setPosition(object().position() + motion * (hit ? hit->rank : 1));
        if (!hit) return;

        hasHit_ = true;
        // A hit at 0.25 of the way leaves three quarters of the time for the next leg. After the
        // fourth hit the rest of the step is dropped.
        timeLeft *= 1 - hit->rank;
        // The bounce comes first, so listeners see the velocity after it. They may also disable
        // the body, hence the check below.
        bounce(*hit->collider, hit->normal);
        touch(*hit->collider);
        if (!running()) return;
    }
}

void Rigidbody::bounce(const Collider& other, Vec3 normal) {
    // With the default bounciness and friction, a velocity of (5, -4, 0) on a floor has an impact
    // of 4 and a push of 5.2. It leaves upwards at 1.2, and friction takes 0.6 * 5.2 = 3.12 off
    // the slide, leaving 1.88.
    const float impact = -dot(velocity, normal);
    const Vec3 sliding = velocity + normal * impact;
    // A body of mass 9 that hits one of mass 1 gets a tenth of the push, so it hardly slows.
    const float share = other.body() ? other.body()->mass / (other.body()->mass + mass) : 1;
    const float push = impact * share * (impact > slowestBounce ? 1 + bounciness : 1);
    velocity += normal * push;
    if (!other.body()) velocity -= normalized(sliding) * std::min(length(sliding), friction * push);
}

void Rigidbody::feelContacts(Collider& collider) {
    Physics& physics = engineSystem<Physics>();
    Shape shape = collider.shape();
    shape.radius += contactSkin;
    // This is a copy, because a listener called below may search again and overwrite the shared
    // result.
    const std::vector<Physics::Found> near = physics.findTouching(shape, physics.layersMeeting(collider));
    std::erase_if(touching_, [&](const Ref<Collider>& other) {
        return std::ranges::find(near, other.get(), &Physics::Found::collider) == near.end();
    });
    // A flying body learns of its hits from its sweep; a near miss is none.
    if (velocity != Vec3(0)) return;
    for (const Physics::Found& found : near) {
        if (collider.running() && found.collider->running() && found.collider->body() != this) touch(*found.collider);
    }
}

void Rigidbody::touch(Collider& other) {
    if (touches(other)) return;
    // Noted before the listeners run, so that a nested call for the same collider ends at the
    // check above.
    touching_.emplace_back(other);
    for (CollisionListener* listener : listeners_) guarded([&] { listener->onCollisionEnter(other); });
}

bool Rigidbody::touches(const Collider& other) const {
    return std::ranges::find(touching_, &other, &Ref<Collider>::get) != touching_.end();
}

Collider* Rigidbody::solidCollider() const {
    for (Collider* collider : colliders_) {
        if (collider->running() && !collider->isTrigger) return collider;
    }
    return nullptr;
}

Rigidbody::Place Rigidbody::place() const {
    return {object().localPosition(), object().localRotation()};
}

void Rigidbody::moveTo(const Place& place) {
    object().setLocalPosition(place.position);
    object().setLocalRotation(place.rotation);
}

}  // namespace vexa
