// Fades or locks an object with all below it. Alpha 0 still takes taps unless `blocksRaycasts` is off.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace vexa {

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;  // Off: the controls below ignore the player, but look the same.
    bool blocksRaycasts = true;

    /// `killTweens(group)` stops it.
    Tween fadeTo(float target, float duration) { return tweenField(*this, alpha, target, duration); }
};

}  // namespace vexa
