// The fire ball. It homes on its target and explodes over an area when it touches an enemy or an obstacle, or when
// its time is up.
#pragma once

#include "battle/projectiles/Projectile.h"
#include "battle/sound/AudioBattleType.h"
#include "engine/scene/Layers.h"

namespace vexa {

class ParticleSystem;

class Arrow_Bomb : public Projectile, public TriggerListener {
public:
    float explosionRadius = 5;
    /// From the blast until the object is free again.
    float explosionTime = 0.5f;
    LayerMask bot1Layer = LayerMask::of({"Bot"});
    LayerMask bot2Layer = LayerMask::of({"Bot2"});
    Ref<ParticleSystem> explosionParticle;
    /// The visible ball.
    Ref<GameObject> bombParent;
    AudioBattleType audioType = AudioBattleType::NOTHING;

    void Begin() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
    /// At most once a flight.
    void Explode();
};

}  // namespace vexa
