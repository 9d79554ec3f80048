/*
 * Runs a swap of screens behind a fade: the overlay covers, the swap happens, and the overlay
 * lifts, in one sequence.
 */
#include "ui/hub/Animation_Gui.h"

#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"

namespace vexa {

VEXA_COMPONENT(Animation_Gui);

Sequence rampAlpha(Ref<CanvasGroup> group, float from, float to, float duration) {
    for (float t = 0; t < 1;) {
        t += gameClock().delta() / duration;
        // The clamp makes the last step land exactly on `to`: with 0.1 s frames and a duration of
        // 0.25, t goes 0.4, 0.8, 1.2.
        group->alpha = mix(from, to, clamp01(t));
        co_await nextFrame();
    }
}

Sequence Animation_Gui::fadeThrough(Action middle, Action done) {
    constexpr float duration = 0.25f;
    Show();
    Sequence cover = rampAlpha(thisCanvasGroup(), 0, 1, duration);
    co_await cover;
    guarded(middle);  // Whatever goes wrong in it, the overlay must lift again.
    Sequence uncover = rampAlpha(thisCanvasGroup(), 1, 0, duration);
    co_await uncover;
    Close();
    if (done) done();
}

}  // namespace vexa
