/*
 * Shows and hides a screen by switching two components on its own object, and supplies the group
 * used for fading it.
 */
#include "ui/hub/BaseManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace vexa {

Canvas& CanvasHolder::thisCanvas() const {
    return object().require<Canvas>();
}

GraphicRaycaster& CanvasHolder::thisGraphicRaycaster() const {
    return object().require<GraphicRaycaster>();
}

CanvasGroup& CanvasHolder::thisCanvasGroup() const {
    CanvasGroup* group = object().get<CanvasGroup>();
    return group ? *group : object().add<CanvasGroup>();
}

void CanvasHolder::SetCanvas(bool shown) {
    thisCanvas().setEnabled(shown);
    // The raycaster follows the canvas, so that a hidden screen catches no clicks.
    thisGraphicRaycaster().setEnabled(shown);
}

bool CanvasHolder::isShown() const {
    return thisCanvas().enabled();
}

}  // namespace vexa
