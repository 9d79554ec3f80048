/*
 * Registers outermost canvases with the interface on creation and derives the scale from the
 * window.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"

namespace vexa {

VEXA_COMPONENT(Canvas, order);
VEXA_COMPONENT(GraphicRaycaster);
VEXA_COMPONENT(CanvasGroup, alpha, interactable, blocksRaycasts);

float Canvas::scaleFactor() {
    const Vec2 ratio = glm::max(engine().screenSize, Vec2(1)) / referenceSize;
    // A window of 1920 x 1440 gives min(1.5, 2) = 1.5.
    return std::min(ratio.x, ratio.y);
}

bool Canvas::isOutermost() const {
    // The search begins at the parent, so this canvas cannot find itself.
    return !object().parent() || !object().parent()->getInParents<Canvas>();
}

void Canvas::onCreate() {
    if (!isOutermost()) return;
    ui().add(*this);
    Rect::of(object()).rebuild();
}

}  // namespace vexa
