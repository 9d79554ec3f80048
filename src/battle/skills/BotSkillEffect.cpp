/*
 * Keeps an effect at the position of its target, either as the target's child or by copying the
 * position in each late update.
 */
#include "battle/skills/BotSkillEffect.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(BotSkillEffect, isRotate);

void BotSkillEffect::follow(GameObject& target) {
    bot = target;
    object().setPosition(target.position());
    if (!isRotate) return;
    object().setParent(&target);
    object().setLocalRotation(noRotation);
}

void BotSkillEffect::onLateUpdate() {
    if (bot && !isRotate) object().setPosition(bot->position());
}

}  // namespace vexa
