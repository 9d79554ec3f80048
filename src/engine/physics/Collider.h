// Volumes on objects. A solid collider is found by queries and triggers and stops thrown bodies; a trigger only
// reports the solid colliders that enter it, and costs nothing while disabled. Sizes follow the object's scale.
#pragma once

#include "engine/core/Describe.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace vexa {

class Collider;
class Rigidbody;

/// For a component on a collider's object or on the object of that collider's body. Both parties hear of a contact,
/// nearest first. A collider that is disabled leaves without a word.
class TriggerListener {
public:
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

class Collider : public Component {
public:
    Vec3 center{0};
    /// Read when the collider is enabled.
    bool isTrigger = false;
    /// For fast triggers such as shots: also reports what was passed since the last step.
    bool swept = false;
    VEXA_FIELDS(Collider, center, isTrigger, swept);

    /// Finds its body and its listeners, which must be there by now.
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onMoved() override;

    /// Where it is now.
    virtual Shape shape() const = 0;
    /// On this object or the nearest ancestor that has one; null for scenery.
    Rigidbody* body() const;

private:
    friend class Physics;
    friend class TriggerContacts;

    struct Hearer {
        Ref<Component> component;
        TriggerListener* listener;
    };
    /// A collider during one spell of being enabled.
    struct Contact {
        Ref<Collider> collider;
        unsigned spell;
    };

    Ref<Rigidbody> body_;
    std::vector<Hearer> hearers_;
    std::vector<Contact> inside_;
    Vec3 lastCenter_{0};
    unsigned spell_ = 0;
    int slot_ = -1;  // In the index of solid colliders.
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};
    Shape shape() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    Shape shape() const override;
};

/// Upright in its object's space.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    Shape shape() const override;
};

}  // namespace vexa
