#include "battle/projectiles/ShotArc.h"

#include <cmath>

#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(ShotArc, rise);

namespace {

/// A shot meets the target's body this far before its middle.
constexpr float bodyDepth = 0.6f;

}  // namespace

void ShotArc::onCreate() {
    rest_ = object().localPosition();
}

void ShotArc::begin(GameObject* target) {
    target_ = target;
    travelled_ = stride_ = 0;
    start_ = object().parent()->position();
    object().setLocalPosition(rest_);
    object().setLocalRotation(noRotation);
}

void ShotArc::onLateUpdate() {
    if (!target_) return;
    const GameObject& shot = *object().parent();
    const float whole = dot(target_->position() - start_, shot.forward()) - bodyDepth;
    if (whole <= 0) return end();
    // The shot is drawn between its last two steps, and the arc must match that place to be smooth.
    const float travelled = distance(start_, shot.position());
    if (travelled != travelled_) stride_ = std::max(travelled - std::exchange(travelled_, travelled), 0.0f);
    const float t = clamp01((travelled - stride_ * (1 - clamp01(gameClock().stepFraction()))) / whole);

    object().setPosition(shot.toWorld(rest_) + axis::up * (4 * rise * whole * t * (1 - t)));
    object().setLocalEuler({t < 1 ? -glm::degrees(std::atan(4 * rise * (1 - 2 * t))) : 0, 0, 0});
}

}  // namespace vexa
