// The trigger volume below a flying unit. While the unit is in the air, an enemy entering it starts an attack.
#pragma once

#include "engine/physics/Collider.h"

namespace vexa {

class Animator;

class DetectGroundTarget : public Component, public TriggerListener {
public:
    void Begin(bool isPlayer);
    void Stop();
    void onTriggerEnter(Collider& other) override;

    Ref<Animator> thisAnimator;
};

}  // namespace vexa
