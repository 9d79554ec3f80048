// The bases of the screens. A screen lives as long as its scene and is shown and hidden by switching its canvas, so a
// hidden screen keeps running and can be refreshed.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class Canvas;
class CanvasGroup;
class GraphicRaycaster;

/// A component on the root of a canvas.
class CanvasHolder : public Component {
public:
    Canvas& thisCanvas() const;
    GraphicRaycaster& thisGraphicRaycaster() const;
    /// Added on first use if the content has none.
    CanvasGroup& thisCanvasGroup() const;

    virtual void SetCanvas(bool shown);
    bool isShown() const;
};

/// Screens override `Show` and `Close`, calling the base version first. The Pop pair stays the plain switch.
class BaseManager : public CanvasHolder {
public:
    virtual void PopShow() { SetCanvas(true); }
    virtual void PopClose() { SetCanvas(false); }
    virtual void Show() { SetCanvas(true); }
    virtual void Close() { SetCanvas(false); }
};

}  // namespace vexa
