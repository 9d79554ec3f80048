/*
 * Finds the rectangle through the object that carries the graphic.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Rect.h"

namespace vexa {

Rect& Graphic::rect() const {
    return Rect::of(object());
}

}  // namespace vexa
