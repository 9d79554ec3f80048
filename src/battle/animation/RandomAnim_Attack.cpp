/*
 * On entering the state, draws a random clip index from the range that the animator's attack band
 * selects, and writes it back as an animator parameter.
 */
#include "battle/animation/RandomAnim_Attack.h"

#include "battle/animation/AnimationHash.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

namespace vexa {

VEXA_STATE_BEHAVIOUR(RandomAnim_Attack);

void RandomAnim_Attack::onStateEnter(Animator& animator) {
    const int band = animator.getInteger(AnimationHash::ATTACK_ID);
    const bool listed = band >= 1 && band <= int(attackAnimRanges.size());
    // Band 1 reads element 0. Band 0, or a band past the end of the list, draws from 0 up to
    // `range`.
    const AttackAnimRange clips = listed ? attackAnimRanges[band - 1] : AttackAnimRange{0, range};
    animator.setInteger(AnimationHash::RANDOM_ATTACK_ID, rulesRandom().range(clips.minRange, clips.maxRange));
}

}  // namespace vexa
