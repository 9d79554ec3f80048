// Walks its object over the active path graph to a destination, once every physics step, around obstacles and
// through the crowd. While the collider on its object is enabled it takes up room, even if the agent is disabled.
#pragma once

#include "engine/core/Math.h"
#include "engine/nav/PathGraph.h"
#include "engine/scene/Component.h"

namespace vexa {

class Collider;

class PathAgent : public Component {
public:
    /// Multiplied by the object's scale.
    float radius = 0.55f;
    /// Who gives way to whom; 0 derives it from the size.
    float mass = 0;
    float maxSpeed = 1;
    float acceleration = 30;
    /// Degrees a second.
    float turnSpeed = 420;
    float slowdownDistance = 0.6f;
    float endReachedDistance = 0.2f;
    /// Turns the object along its path.
    bool enableRotation = true;
    /// Never leaves its place, but still turns and reports when the destination is within reach.
    bool pinned = false;

    /// Barges through the crowd instead of going round. Cleared when the agent is disabled.
    bool charging = false;
    /// Passes over the crowd. Not cleared by the agent.
    bool airborne = false;
    /// Does not walk for the moment, but can be pushed. Not cleared by the agent.
    bool held = false;
    /// Runs before each path search: the last moment to set the destination.
    Action onSearchPath;

    void onCreate() override;
    /// Forgets the destination, the path and the speed.
    void onDisable() override;
    void onDestroy() override;

    Vec3 destination() const { return destination_; }
    /// May be called every frame. A point off the graph stands for the nearest point on it.
    void setDestination(Vec3 point);
    /// Within `endReachedDistance` of the path's end, or touching the agent that stands there. False without a path.
    bool reachedEndOfPath() const { return reached_; }
    /// How it really moved in the last step, pushes included.
    Vec3 velocity() const { return {moved_.x, 0, moved_.y}; }

private:
    friend class Navigation;

    void forgetPath();

    Ref<Collider> body_;
    Vec3 destination_{0};
    PathGraph::Route route_;
    PathGraph::Area area_ = 0;  // Where it stood after the last step.
    Vec2 lastPosition_{0};
    Vec2 drive_{0};  // The velocity that its own legs give it.
    Vec2 moved_{0};
    float side_ = 0;  // The way it is going round a blockage: -1 left, 1 right.
    int stepsToSearch_ = 0;
    bool hasDestination_ = false;
    bool hasPath_ = false;
    bool reached_ = false;
};

}  // namespace vexa
