#include "engine/nav/PathAgent.h"

#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(PathAgent, radius, mass, maxSpeed, acceleration, turnSpeed, slowdownDistance, endReachedDistance,
               enableRotation, pinned);

namespace {

/// A destination that moves farther than this at once is another one, and the old path says nothing about it.
constexpr float newDestinationDistance = 0.9f;

}  // namespace

void PathAgent::onCreate() {
    for (Collider* collider : object().getAll<Collider>()) {
        if (!body_ && !collider->isTrigger) body_ = collider;
    }
    engineSystem<Navigation>().add(*this);
}

void PathAgent::onDisable() {
    forgetPath();
    hasDestination_ = charging = false;
    area_ = 0;
    drive_ = moved_ = Vec2(0);
    side_ = 0;
}

void PathAgent::onDestroy() {
    engineSystem<Navigation>().remove(*this);
}

void PathAgent::setDestination(Vec3 point) {
    if (distance(onGround(point), onGround(destination_)) > newDestinationDistance) forgetPath();
    destination_ = point;
    hasDestination_ = running();
}

void PathAgent::forgetPath() {
    hasPath_ = reached_ = false;
    stepsToSearch_ = 0;
}

}  // namespace vexa
