// A gun's shot. It flies straight, a little every frame, and ends on the first enemy body or obstacle.
#pragma once

#include "battle/projectiles/Projectile.h"

namespace vexa {

class Bullet : public Projectile, public TriggerListener {
public:
    void Begin() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace vexa
