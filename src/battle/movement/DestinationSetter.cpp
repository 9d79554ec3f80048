/*
 * Refreshes the agent's destination on each update and also whenever the agent calls onSearchPath.
 */
#include "battle/movement/DestinationSetter.h"

#include "engine/nav/PathAgent.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(DestinationSetter);

void DestinationSetter::onEnable() {
    target = nullptr;
    targetPos = Vec3(0);
    agent_ = object().get<PathAgent>();
    if (agent_) agent_->onSearchPath = [this] { onUpdate(); };
}

void DestinationSetter::onDisable() {
    // The callback holds this component, so it must not outlast the enabled state.
    if (agent_) agent_->onSearchPath = nullptr;
}

void DestinationSetter::onUpdate() {
    if (!agent_ || !agent_->enabled()) return;
    if (target && target != &object()) {
        agent_->setDestination(target->position());
    } else if (const Vec3 here = object().position(); here != targetPos) {
        // Keeps the unit's own height, so only the point's x and z matter.
        agent_->setDestination({targetPos.x, here.y, targetPos.z});
    }
}

}  // namespace vexa
