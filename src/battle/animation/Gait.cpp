/*
 * On each fixed step, smooths the agent's actual speed into a pace for all animators below the
 * unit, and decides whether the agent is held.
 */
#include "battle/animation/Gait.h"

#include "engine/animation/Animator.h"
#include "engine/nav/PathAgent.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Gait, halts);

namespace {

constexpr ParameterId paceParameter("Pace");
// Speed may change by 25 per second, so going from 0 to 5 takes 0.2 seconds.
constexpr float maxChangePerStep = 25 * Clock::fixedDelta;  // Evens out the jostling of a crowd.

}  // namespace

void Gait::onCreate() {
    agent_ = object().require<PathAgent>();
    for (Animator* animator : object().getAllInChildren<Animator>()) animators_.emplace_back(animator);
}

void Gait::onEnable() {
    pace_ = 0;
}

void Gait::onFixedUpdate() {
    pace_ = moveTowards(pace_, agent_->enabled() ? glm::length(agent_->velocity()) : 0, maxChangePerStep);
    // Cleared first, then one standing animator is enough to hold the unit.
    agent_->held = false;
    for (const auto& animator : animators_) {
        animator->setFloat(paceParameter, pace_);
        agent_->held |= halts && animator->standing();
    }
}

}  // namespace vexa
