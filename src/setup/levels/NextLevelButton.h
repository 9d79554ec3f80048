// A level arrow of the set-up screen. It steps once when pressed, and again and again while that pointer holds it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace vexa {

class NextLevelButton : public Component, public PointerHandler {
public:
    bool isNext = false;
    float timeBetween_HoldEvent = 0.1f;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void onDisable() override { release(); }

private:
    static constexpr int noPointer = -2;

    Sequence stepWhileHeld();
    void release();

    int pointerID = noPointer;
};

}  // namespace vexa
