// The base of the movement drivers, which turn a unit's state into the speed and destination of its path agent and,
// once it has arrived, turn the unit or a part of it to the target.
#pragma once

#include <vector>

#include "battle/unit/MovementState.h"
#include "engine/scene/GameObject.h"

namespace vexa {

class AllReferencesManager;
class BotMovement;

class BasicMovement : public Component {
public:
    void onCreate() override;

    /// Once a battle. Until then the driver does nothing.
    virtual void Initialize(float run, float walk, float turnRate);
    /// These two run every physics step in which the unit can act and has a target.
    virtual void Move(MovementState currentMovementState, BotMovement& target);
    virtual void RotateToTarget(Vec3 targetEnemyPos);
    /// Turns the unit's main part, or else each of its secondary parts, once the agent has arrived.
    void RotateToTarget(Vec3 targetEnemyPos, bool mainTransform);
    /// One step straight ahead, without the agent.
    void Move(MovementState currentMovementState);
    /// Straightens the parts that turn.
    void ResetEverything();

    /// Runs at (1 + add) times the base speed.
    void AddMovementSpeed(float add) { setRunSpeed(movementSpeed + movementSpeed * add); }
    void ResetMovementSpeed() { setRunSpeed(movementSpeed); }
    /// Walking is half as fast.
    void setRunSpeed(float speed);

    /// Whether scenery is the first thing on either of two lines of sight, left and right of the direct one.
    bool CheckObstacles(Vec3 mePos, Vec3 armyPos) const;

    /// Turns on every other step only, twice as far.
    bool skipRotateFrame = true;
    VEXA_FIELDS(BasicMovement, skipRotateFrame);

    float movementSpeed = 0;  // The base of every speed change.
    float runSpeed = 0, walkSpeed = 0;
    float rotateSpeed = 0;

protected:
    /// Enables the agent and sends it after the object.
    void follow(GameObject* target);

    Ref<AllReferencesManager> referencesManager;
    bool initialized_ = false;

private:
    float speedIn(MovementState state) const { return state == MovementState::MOVE_FORWARD ? walkSpeed : runSpeed; }
    void RotateLogic(GameObject& part, Vec3 targetEnemyPos) const;

    bool rotateFlag = false;
};

}  // namespace vexa
