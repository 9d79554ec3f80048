// Lets a component hear the mouse and fingers over its object's rectangle and its children:
//
//     class Pad : public Component, public PointerHandler { void OnDrag(const PointerEvent& event) override; };
#pragma once

#include "engine/core/Math.h"

namespace vexa {

struct PointerEvent {
    int pointerId = -1;  // -1 is the mouse; fingers count from 0.
    Vec2 position{0};    // Pixels from the bottom left.
    Vec2 delta{0};       // Since this pointer's last event.
};

/// A press goes to the nearest object that has a running handler; its drags and its release go there too.
/// A scroll list around that object takes a longer drag over: the object then hears the release, and no click.
class PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

}  // namespace vexa
