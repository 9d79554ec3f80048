// A charge that a unit carries. It damages every enemy unit around it in full, goes off at the latest when its unit
// dies, and by default takes that unit with it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace vexa {

class AllReferencesManager;
class ParticleSystem;

class WeaponExplosion : public Component {
public:
    float explosionRadius = 5;
    float explosionWait = 0;
    /// -1 is the unit's main attack sound.
    int attackSoundID = -1;
    LayerMask bot1Layer = LayerMask::of({"Bot"});
    LayerMask bot2Layer = LayerMask::of({"Bot2"});
    /// The second is for the blue side, where there is one.
    Ref<ParticleSystem> explosionParticle, explosionParticlePlayer;
    Ref<GameObject> bombParent;
    /// The most colliders that one blast reaches.
    int penetration = 15;
    bool dieFromExplosion = true;

    bool exploded = false;
    float damage = 0;
    float force = 0;
    bool isPlayer = false;

    void InitStats(float newDamage, float newForce);
    void InitBot(AllReferencesManager& hub, GameObject& unit, bool blueSide);
    void Attack();
    void Explode();
    /// For the unit's death: a charge that has not gone off does so now.
    void StopEverything();
    void ResetEverything();

private:
    Sequence Explode_CR();
    void killOwnUnit();

    Ref<AllReferencesManager> referencesManager;
    Ref<GameObject> parent;
};

}  // namespace vexa
