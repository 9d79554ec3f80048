// The rectangle of an interface object, in canvas units. Content writes its fields straight on the object; an object
// with neither anchor nor size fills its parent. The object's position is the pivot, in screen pixels, and the object
// may be moved, turned and scaled like any other: such a move is kept on top of `at`.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Area.h"

namespace vexa {

class Canvas;
class CanvasGroup;
class Graphic;
class Layout;
class ScrollRect;
class Selectable;

/// The axes on which a rectangle takes the size of its text or layout.
enum class Fit { none, width, height, both };
VEXA_ENUM_NAMES(Fit, none, width, height, both)

/// What a rectangle can be fitted to.
class Measurable {
public:
    virtual float preferredWidth() const = 0;
    virtual float preferredHeight(float width) const = 0;

protected:
    ~Measurable() = default;
};

class Rect final : public Component {
public:
    static constexpr bool fieldsOnObject = true;

    // A change of these takes effect at the end of the frame, or with `rebuild`.
    std::optional<Anchor> anchor;
    std::optional<Vec2> pivot;  // By default the anchor's point, and the middle of a stretched axis.
    Vec2 at{0};                 // From the anchor to the pivot.
    Vec2 size{0};               // Not used on a stretched axis. In a row or column, 0 across means all the room.
    Insets margin;              // Only on stretched axes.
    Fit fit = Fit::none;        // `size` is then the least size.
    float maxWidth = 0;         // Of a fitted width; 0 for no limit.
    float grow = 0;             // Its share of the spare room in a row or column.
    bool floating = false;      // Placed by its anchor even though the parent has a layout.
    bool clip = false;          // What lies outside is neither drawn nor tapped.
    Vec2 placedAt{0};           // Where the last layout put the object; a field so that a clone inherits it.

    /// The object's rectangle, added if it has none.
    static Rect& of(GameObject& object);

    /// As last laid out.
    Vec2 extent() const { return extent_; }
    float width() const { return extent_.x; }
    float height() const { return extent_.y; }
    /// Around the pivot.
    Area area() const;
    /// The bounds in screen pixels.
    Area onScreen() const;
    bool containsScreenPoint(Vec2 point) const;

    /// `at`, with the moves that the object has made since.
    Vec2 anchoredPosition() const;
    /// These two take effect at once. `moveTo` sets `at` and forgets other moves.
    void moveTo(Vec2 anchored);
    void resize(Vec2 newSize);
    /// Lays this out now, with all below it and the layouts that it is part of, even while it is hidden.
    void rebuild();

    void onCreate() override;

    /// The object's other components, looked up once.
    struct Parts {
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Layout* layout = nullptr;
        ScrollRect* scroll = nullptr;
        Selectable* selectable = nullptr;
        const Measurable* content = nullptr;
        std::vector<Graphic*> graphics;
        bool handlesPointers = false;
    };
    const Parts& parts() const;

    // For layouts.
    bool fits(int axis) const;
    float wantedWidth() const;
    float wantedHeight(float width) const;
    /// Takes exactly this part of the parent's area.
    void occupy(const Area& slot);

private:
    friend class UiSystem;
    enum class Reach { Shown, Everything };

    Anchor usedAnchor() const;
    Vec2 usedPivot() const;
    Rect* parentRect() const;
    bool inLayout() const;
    void place();
    void followAnchor(const Rect* parent);
    void fillScreen();
    void arrangeChildren(Reach reach);

    Vec2 extent_{0};
    Vec2 keptExtent_{0};  // Added to the size so that re-parenting does not change it.
    Handle lastParent_;
    mutable Parts parts_;
    mutable std::size_t componentsSeen_ = 0;
};

}  // namespace vexa
