// On a controller's attack state: picks one of its clips, among those that suit the target's distance.
#pragma once

#include <vector>

#include "engine/animation/StateBehaviour.h"

namespace vexa {

class RandomAnim_Attack : public StateBehaviour {
public:
    struct AttackAnimRange {
        int minRange = 0, maxRange = 0;  // The second is excluded.
        VEXA_FIELDS(AttackAnimRange, minRange, maxRange);
    };

    void onStateEnter(Animator& animator) override;

    int range = 1;                                  // The number of clips to draw from where no band applies.
    std::vector<AttackAnimRange> attackAnimRanges;  // For each attack band, from band 1.
    VEXA_FIELDS(RandomAnim_Attack, range, attackAnimRanges);
};

}  // namespace vexa
