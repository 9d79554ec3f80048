// The full-screen overlay behind which one screen is swapped for another.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

/// Moves a group's alpha evenly, one step a frame, the first at once.
Sequence rampAlpha(Ref<CanvasGroup> group, float from, float to, float duration);

class Animation_Gui : public BaseManager {
public:
    /// Covers the screen, runs `middle`, uncovers it and runs `done`, which may be empty.
    Sequence fadeThrough(Action middle, Action done = {});
};

}  // namespace vexa
