// What cavalry and chariots share: they never stop short of their target, and after striking it they charge on
// through the enemy line before they turn for another pass.
#pragma once

#include "battle/movement/BasicMovement.h"

namespace vexa {

class ChargingMovement : public BasicMovement {
public:
    void onEnable() override;
    void Move(MovementState currentMovementState, BotMovement& target) override;
    /// Starts a charge, unless one is under way or the unit has had no target yet.
    void Attacked();

    bool attacked = false;  // A charge is under way.

protected:
    explicit ChargingMovement(float chargeSeconds) : chargeSeconds_(chargeSeconds) {}

private:
    Sequence ResetAttacked();

    const float chargeSeconds_;
    Ref<GameObject> enamyTrans;
};

}  // namespace vexa
