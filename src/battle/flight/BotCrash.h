// Ramming: when the unit's body runs into an enemy, both take damage, and a chariot starts its charge.
#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace vexa {

class AllReferencesManager;

class BotCrash : public Component, public CollisionListener {
public:
    /// At the start of a battle. Until then nothing happens.
    void InitBot(AllReferencesManager& hub);
    void onCollisionEnter(Collider& other) override;

    float timeBetween_Collide = 1;
    float start_damage = 25;    // To the rammed unit.
    float receive_damage = 20;  // To this one.

private:
    Ref<AllReferencesManager> referencesManager;
    float lastTime_Collide = 0;
};

}  // namespace vexa
