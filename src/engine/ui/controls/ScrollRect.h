// Slides its content by drag and wheel, with inertia and springy ends, and clips it to the content's parent.
// Code may move the content object too.
#pragma once

#include "engine/ui/Rect.h"

namespace vexa {

class ScrollRect final : public Component {
public:
    Ref<Rect> content;
    Ref<Rect> thumb;  // The scrollbar: slides inside its parent, and is hidden while everything is in view.
    bool horizontal = false;
    bool vertical = true;
    bool pinToBottom = false;  // Follows new content unless the player has scrolled away from the bottom.

    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right.
    Vec2 normalizedPosition();
    void setNormalizedPosition(Vec2 position);
    void scrollToTop() { setNormalizedPosition({0, 1}); }
    /// Scrolls as little as brings a descendant into view, or else puts it in the middle.
    void reveal(GameObject& descendant, bool centered = false);

    // For the interface system. Distances are screen pixels.
    bool scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    void beginDrag();
    void drag(Vec2 pixels);
    void endDrag() { dragging_ = false; }
    void turnWheel(float notches);
    void stopMovement() { velocity_ = Vec2(0); }
    /// After each layout.
    void settle();

    void onLateUpdate() override;

private:
    Rect& viewport() const;
    /// How far the content can slide, and how far it has from showing its top left corner.
    Vec2 range() const;
    Vec2 offset() const;
    Vec2 overshoot() const;
    void slide(Vec2 units);
    void coast(float seconds);
    void noteBottom();
    void jumpTo(Vec2 wanted);
    void placeThumb();

    Vec2 velocity_{0}, dragged_{0};
    bool dragging_ = false;
    bool springing_ = false;
    bool atBottom_ = true;
};

}  // namespace vexa
