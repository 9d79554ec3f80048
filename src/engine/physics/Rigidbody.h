// Makes an object a moving body: its colliders belong together, and it is drawn smoothly between physics steps.
// Unless kinematic it flies by its velocity and bounces off what its layer meets; hits never move the other party.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vexa {

class Collider;

/// For a component on the object of a body that is not kinematic: its solid collider has come to touch another.
class CollisionListener {
public:
    virtual void onCollisionEnter(Collider& other) = 0;

protected:
    ~CollisionListener() = default;
};

class Rigidbody : public Component {
public:
    bool isKinematic = false;
    bool useGravity = true;
    /// For aimed shots that fly straight: gravity sets in with the first hit.
    bool fallsAfterHit = false;
    /// For bodies that walk: neither gravity nor velocity changes their height. Physics never tilts them.
    bool freezeHeight = false;
    /// A body much heavier than the one it hits ploughs on through it.
    float mass = 1;
    float bounciness = 0.3f;
    float friction = 0.6f;
    /// Keeps the nose along the flight, as a dart does.
    bool faceVelocity = false;

    Vec3 velocity{0};

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    /// Acts during the next physics step.
    void addForce(Vec3 force) { force_ += force; }

private:
    friend class Physics;

    struct Place {
        Vec3 position{0};
        Quat rotation = noRotation;
        bool operator==(const Place&) const = default;
    };

    void simulate();
    void fly(Collider* collider);
    void bounce(const Collider& other, Vec3 normal);
    void feelContacts(Collider& collider);
    void touch(Collider& other);
    bool touches(const Collider& other) const;
    Collider* solidCollider() const;

    Place place() const;
    void moveTo(const Place& place);

    std::vector<Collider*> colliders_;
    std::vector<CollisionListener*> listeners_;
    std::vector<Ref<Collider>> touching_;
    Vec3 force_{0};
    bool hasHit_ = false;
    Place previous_, current_;  // After the last two steps.
};

}  // namespace vexa
