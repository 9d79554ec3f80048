// One rectangle of the interface as it stands on the screen, with all that its ancestors pass down to it.
#pragma once

#include "engine/ui/Area.h"

namespace vexa {

class Rect;

struct ShownRect {
    Rect* rect = nullptr;
    Area clip;  // In screen pixels.
    float alpha = 1;
    float brightness = 1;
    bool grey = false;
    bool raycaster = false;  // Its canvas takes taps.
    bool blocks = true;      // No canvas group lets them through.
    float pressScale = 1;    // A pressed button is drawn smaller, around its middle.
    Vec2 pressCenter{0};
};

}  // namespace vexa
