/*
 * On entering the state, writes a clip index from 0 to range - 1, drawn from `looksRandom` and not
 * from the `rulesRandom` that a battle seed sets.
 */
#include "battle/animation/RandomAnim_Death.h"

#include "battle/animation/AnimationHash.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

namespace vexa {

VEXA_STATE_BEHAVIOUR(RandomAnim_Death);

void RandomAnim_Death::onStateEnter(Animator& animator) {
    animator.setInteger(AnimationHash::RANDOM_DEATH_ID, looksRandom().range(0, range));
}

}  // namespace vexa
