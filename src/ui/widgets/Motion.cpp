/*
 * Derives scale, sway and spin from one age, counted in real time and restarted on each enable,
 * where the first pose is applied at once.
 */
#include "ui/widgets/Motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tween.h"

namespace vexa {

VEXA_COMPONENT(Motion, spin, throb, period, sway, pop, popFrom, delay);

void Motion::onEnable() {
    age_ = 0;
    apply();
}

void Motion::onUpdate() {
    age_ += gameClock().realDelta();
    apply();
}

void Motion::apply() {
    const float popped = pop > 0 ? std::clamp((age_ - delay) / pop, 0.f, 1.f) : 1;
    const float swing = std::sin(2 * std::numbers::pi_v<float> * age_ / period);
    const bool awaitsStamp = popFrom > 1 && age_ < delay;
    // With popFrom 0.8 the object waits out the delay at 0.8 of its size; above 1 it waits at
    // zero.
    const float size = awaitsStamp ? 0 : std::lerp(popFrom, 1.f, applyEase(Ease::OutBack, popped));
    object().setLocalScale(Vec3(size * (1 + throb * swing)));
    if (sway != Vec2(0)) {
        // Adds only the change since the last sway, so moves made by others are kept: from 10 to
        // 12 shifts it by 2.
        object().setLocalPosition(object().localPosition() + Vec3(sway * swing - swayed_, 0));
        swayed_ = sway * swing;
    }
    if (spin != 0) object().setLocalEuler({0, 0, spin * age_});
}

}  // namespace vexa
