#include "engine/nav/Navigation.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/Clock.h"
#include "engine/scene/GameObject.h"

namespace vexa {
namespace {

constexpr float stepTime = Clock::fixedDelta;
/// Agents search at slightly different rates, which spreads the searches over the steps.
constexpr int stepsBetweenSearches = 16, searchSpread = 8;
constexpr float cornerReach = 0.3f;

/// An agent goes on this far after it is within reach, so that a nudge does not take it out again.
constexpr float settleDistance = 0.25f;
constexpr float touchGap = 0.1f;
constexpr float slowestApproach = 0.3f;
constexpr float speedSideways = 0.2f;
/// The share of a turn that one step makes at most, which irons out the swerves in a crowd.
constexpr float turnEasing = 0.15f;
/// For one that was put down off the graph.
constexpr float returnSpeed = 4;

constexpr float radiusOfUnitMass = 0.55f;
constexpr float chargeWeight = 8;
/// Those who have arrived hold their ground against those who press on from behind.
constexpr float standingWeight = 2;

float scaledRadius(const PathAgent& agent) {
    return agent.radius * std::abs(agent.object().localScale().x);
}

Vec2 limited(Vec2 vector, float maxLength) {
    const float size = length(vector);
    return size > maxLength ? vector * (maxLength / size) : vector;
}

/// An agent turns before it sets off, so that it never runs sideways or backwards.
float readiness(const PathAgent& agent, Vec2 direction) {
    if (!agent.enableRotation) return 1;
    return clamp01(speedSideways + dot(onGround(agent.object().forward()), normalized(direction)));
}

}  // namespace

void loadPathGraph(std::string_view bytes) {
    engineSystem<Navigation>().setGraph(std::make_unique<PathGraph>(bytes));
}

void Navigation::setGraph(std::unique_ptr<PathGraph> graph) {
    graph_ = std::move(graph);
    for (PathAgent* agent : agents_) {
        agent->forgetPath();
        agent->area_ = 0;
    }
}

void Navigation::fixedStep() {
    if (!graph_) return;
    gatherWalkers();
    const int count = int(walkers_.size());
    for (int i = 0; i < count; ++i) plan(*walkers_[i].agent, i);
    if (std::ranges::none_of(walkers_, [](const Walker& walker) { return walker.agent->hasPath_; })) return;

    crowd_.members.clear();
    for (Walker& walker : walkers_) walker.start = crowd_.members.emplace_back(describe(*walker.agent)).position;
    crowd_.findNeighbours();
    for (int i = 0; i < count; ++i) steer(i);
    for (int i = 0; i < count; ++i) crowd_.members[i].position += walkers_[i].agent->drive_ * stepTime;
    crowd_.separate();
    for (int i = 0; i < count; ++i) place(i);
}

void Navigation::gatherWalkers() {
    walkers_.clear();
    for (PathAgent* agent : agents_) {
        if (!agent->object().active()) continue;
        // An agent is switched off and on with every change of target, while its body keeps its place in the order.
        if (const Collider* body = agent->body_; body && body->running()) {
            walkers_.push_back({body->order(), agent});
        } else if (agent->running()) {
            walkers_.push_back({agent->order(), agent});
        }
    }
    std::ranges::sort(walkers_, {}, &Walker::order);
}

void Navigation::plan(PathAgent& agent, int index) {
    if (!agent.running()) return;
    const Vec2 position = onGround(agent.object().position());
    if (!agent.area_ || position != agent.lastPosition_) {
        const PathGraph::Spot spot = graph_->nearest(position);
        agent.area_ = spot.area;
        agent.lastPosition_ = spot.point;
    }
    const bool atCorner = agent.route_.beyond > 0 && distance(position, agent.route_.corner) < cornerReach;
    if (--agent.stepsToSearch_ > 0 && !atCorner) return;

    if (agent.onSearchPath) guarded(agent.onSearchPath);
    if (!agent.hasDestination_ || !agent.area_) return;
    const Vec2 goal = onGround(agent.destination_);
    agent.route_ =
        agent.pinned ? PathGraph::Route{goal, 0, true} : graph_->route({agent.lastPosition_, agent.area_}, goal);
    agent.hasPath_ = true;
    agent.stepsToSearch_ = stepsBetweenSearches + index % searchSpread;
}

Crowd::Member Navigation::describe(const PathAgent& agent) {
    const float radius = scaledRadius(agent), size = radius / radiusOfUnitMass;
    const float mass = agent.mass > 0 ? agent.mass : size * size * size;
    return {.position = onGround(agent.object().position()),
            .radius = radius,
            .weight = mass * (agent.charging   ? chargeWeight
                              : agent.reached_ ? standingWeight
                                               : 1),
            .velocity = agent.moved_,
            .movable = agent.hasPath_ && !agent.pinned,
            .solid = !agent.airborne};
}

void Navigation::steer(int index) {
    Walker& walker = walkers_[index];
    PathAgent& agent = *walker.agent;
    if (!agent.hasPath_) return void(agent.drive_ = Vec2(0));

    const Vec2 goal = onGround(agent.destination_);
    if (agent.route_.inSight) agent.route_.corner = goal;
    const Vec2 ahead = agent.route_.corner - walker.start;
    const float remaining = length(ahead) + agent.route_.beyond;
    const bool touching = crowd_.touchesOwnerOf(index, goal, touchGap + (agent.reached_ ? settleDistance : 0));
    agent.reached_ = touching || remaining <= std::max(agent.endReachedDistance, touchGap);
    walker.heading = normalized(ahead);
    if (agent.pinned) return;

    const float toGo =
        touching ? 0 : std::max(remaining - std::max(agent.endReachedDistance - settleDistance, 0.0f), 0.0f);
    float speed = agent.held ? 0 : agent.maxSpeed;
    if (remaining < agent.slowdownDistance)
        speed *= std::max(std::sqrt(remaining / agent.slowdownDistance), slowestApproach);
    speed = std::min({speed, std::sqrt(agent.acceleration * toGo), toGo / (2 * stepTime)});

    const Vec2 wanted = crowd_.avoid(index, walker.heading * speed, goal, agent.side_);
    agent.drive_ += limited(wanted * readiness(agent, wanted) - agent.drive_, agent.acceleration * stepTime);
    // Faces where it really goes, but keeps its eyes on the path while it is held up.
    if (agent.maxSpeed > 0) walker.heading = walker.heading * 0.5f + wanted / agent.maxSpeed;
}

void Navigation::place(int index) {
    const Walker& walker = walkers_[index];
    PathAgent& agent = *walker.agent;
    if (!agent.hasPath_) return;
    GameObject& object = agent.object();

    agent.moved_ = Vec2(0);
    const Vec2 motion = crowd_.members[index].position - walker.start;
    if (!agent.pinned && (motion != Vec2(0) || walker.start != agent.lastPosition_)) {
        const PathGraph::Spot spot = graph_->slide({agent.lastPosition_, agent.area_}, agent.lastPosition_ + motion);
        const Vec2 offGraph = walker.start - agent.lastPosition_;
        const Vec2 position = spot.point + (offGraph - limited(offGraph, returnSpeed * stepTime));
        agent.area_ = spot.area;
        agent.lastPosition_ = spot.point;
        agent.moved_ = (position - walker.start) / stepTime;
        object.setPosition({position.x, object.position().y, position.y});
    }
    if (agent.enableRotation && walker.heading != Vec2(0)) {
        const Quat facing = lookRotation({walker.heading.x, 0, walker.heading.y});
        const Quat eased = slerp(object.rotation(), facing, turnEasing);
        object.setRotation(rotateTowards(object.rotation(), eased, agent.turnSpeed * stepTime));
    }
}

}  // namespace vexa
