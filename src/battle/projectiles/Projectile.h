// What all pooled shots share. A launcher takes one from its pool, sets the target, then calls `InitStats`, `InitBot`
// and `Begin`. Hiding the object hands it back, and leaves nothing of this flight for the next.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace vexa {

class BotSkill;
class ShotArc;

class Projectile : public Component {
public:
    float force = 5;
    float damage = 10;
    float speed = 1;
    /// The most colliders that a fire ball's blast reaches.
    int penetration = 15;
    bool isPlayer = false;
    bool stoped = true;
    /// The firing unit's root.
    Ref<GameObject> thisParent;
    /// The unit aimed at; a shot without one flies straight.
    Ref<GameObject> target;

    void onCreate() override;
    void onDisable() override;

    void InitStats(float newDamage, float newSpeed, float newForce, int newPenetration = 15);
    void InitBot(GameObject& unit, bool blueSide);
    virtual void Begin() = 0;
    /// Ends the flight in the manner of its kind.
    virtual void Stop() { ResetEverything(); }
    /// Hides it at once.
    void ResetEverything() { object().setActive(false); }
    void EnableCollider(bool enabled) { collider_->setEnabled(enabled); }

protected:
    static constexpr float longestFlight = 2;
    /// How long a shot lasts after the hit that ends it.
    static constexpr float stopDelay = 0.02f;

    /// Ends the flight by a delayed call named "Stop".
    void stopIn(float delay);
    /// The same by a sequence, for what lingers after its impact.
    Sequence DelayStop(float delay);

    /// The target's "BoxCenter".
    Vec3 aimPoint() const;
    /// Below the ground, or the target has left the field.
    bool isAstray() const;
    void advance(float distance);
    /// Whether the collider is scenery or the ground, rather than a unit or another weapon.
    static bool isObstacle(const Collider& other);
    bool isFriend(const Collider& other) const;

    Ref<Collider> collider_;
    Ref<ShotArc> arc_;
    /// Empty for a shooter without skills.
    Ref<BotSkill> shooterSkills_;
};

}  // namespace vexa
