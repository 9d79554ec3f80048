// The base of what is drawn in an object's rectangle: images, texts and camera pictures.
#pragma once

#include "engine/core/Describe.h"
#include "engine/scene/Component.h"
#include "engine/ui/Area.h"

namespace vexa {

class Painter;
class Rect;

class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;  // Stops taps from reaching what is behind. Off by default for texts.
    VEXA_FIELDS(Graphic, color, raycastTarget);

    Rect& rect() const;
    virtual void paint(Painter& painter, const Area& area) const = 0;
    /// Whether nothing shows through its rectangle.
    virtual bool opaque() const { return false; }
};

}  // namespace vexa
