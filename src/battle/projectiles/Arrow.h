// An arrow, bolt, throwing star or rocket. It flies along its nose each physics step: straight when a bowman or a
// ninja loosed it, otherwise dipping steadily, and damages the enemy that it touches.
#pragma once

#include "battle/projectiles/Projectile.h"

namespace vexa {

class Arrow : public Projectile, public TriggerListener {
public:
    /// How strongly the nose dips.
    float rotateSpeed = 1;
    /// Flies on after damaging a unit.
    bool isMultiTarget = false;
    /// Keeps the launch rotation instead of turning to the target.
    bool isLookat = false;

    void Begin() override;
    void onFixedUpdate() override;
    void onTriggerEnter(Collider& other) override;

private:
    bool fliesStraight() const;

    Vec3 rotateDir{0};
};

}  // namespace vexa
