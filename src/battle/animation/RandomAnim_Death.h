// On a controller's death state: picks one of its clips.
#pragma once

#include "engine/animation/StateBehaviour.h"

namespace vexa {

class RandomAnim_Death : public StateBehaviour {
public:
    void onStateEnter(Animator& animator) override;

    int range = 1;  // The number of clips.
    VEXA_FIELDS(RandomAnim_Death, range);
};

}  // namespace vexa
