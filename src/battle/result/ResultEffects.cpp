/*
 * Hides every headline, then shows the one at the effect's value less one: `LevelWon`, value 1,
 * takes entry 0; `None` shows nothing.
 */
#include "battle/result/ResultEffects.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/GameObject.h"

namespace vexa {

VEXA_COMPONENT(ResultEffects, effects);

void ResultEffects::play(ResultEffect effect) {
    levelWin_ = effect;
    for (const Ref<GameObject>& other : effects) other->setActive(false);
    if (effect != ResultEffect::None) effects.at(std::size_t(effect) - 1)->setActive(true);
}

}  // namespace vexa
