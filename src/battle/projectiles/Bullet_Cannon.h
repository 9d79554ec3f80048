// A thrown body: a cannon ball, a stone, a ballista's spear or a javelin. Physics carries it; it damages each enemy
// that it bounces off, comes to rest on the ground and shrinks away. A burning one explodes where it lands instead.
#pragma once

#include "battle/projectiles/Projectile.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"

namespace vexa {

class CustomGravity;
class ParticleSystem;

class Bullet_Cannon : public Projectile, public CollisionListener {
public:
    /// Aims at the target's feet, gains extra gravity on contact, and burns and explodes with its unit's skill.
    bool isCannon = false;
    /// From touching the ground until it is harmless.
    float delayStopTime = 2;
    LayerMask bot1Layer = LayerMask::of({"Bot"});
    LayerMask bot2Layer = LayerMask::of({"Bot2"});
    /// The dust that it throws up, if any.
    Ref<ParticleSystem> landingParticle;

    void onCreate() override;
    void onDisable() override;
    void Begin() override;
    void onUpdate() override;
    void onCollisionEnter(Collider& other) override;
    /// It turns harmless, lies for a moment and shrinks away.
    void Stop() override;

private:
    void setColliderTrue() { EnableCollider(true); }
    void skillBlast();
    void setExtraGravity(bool on);
    GameObject& looks() const;

    Ref<Rigidbody> thisRB;
    Ref<CustomGravity> extraGravity_;
    bool isBall_ = false;
    bool fellOff_ = false;
};

}  // namespace vexa
