// Layouts place their object's active children in sibling order: in a row, a column or a grid.
// With `fit` on the object, it takes the size that they need.
#pragma once

#include <vector>

#include "engine/ui/Rect.h"

namespace vexa {

class Layout : public Component, public Measurable {
public:
    Insets padding;
    Vec2 spacing{0};
    Anchor align = Anchor::point(0, 1);  // Where the children gather when there is room to spare.
    bool reverse = false;                // The last child comes first.
    VEXA_FIELDS(Layout, padding, spacing, align, reverse);

    virtual void arrange(const Area& area) const = 0;

protected:
    std::vector<Rect*> items() const;
};

class RowLayout final : public Layout {
public:
    RowLayout() { align = Anchor::point(0, 0.5f); }
    float preferredWidth() const override;
    float preferredHeight(float width) const override;
    void arrange(const Area& area) const override;

private:
    std::vector<float> widths(const std::vector<Rect*>& rects, float room) const;
};

class ColumnLayout final : public Layout {
public:
    ColumnLayout() { align = Anchor::point(0.5f, 1); }
    float preferredWidth() const override;
    float preferredHeight(float width) const override;
    void arrange(const Area& area) const override;
};

class GridLayout final : public Layout {
public:
    GridLayout() { align = Anchor::point(0.5f, 1); }
    Vec2 cell{100};
    int columns = 0;  // 0: as many as fit.
    int rows = 0;     // If set, the grid fills column by column and grows sideways.

    float preferredWidth() const override;
    float preferredHeight(float width) const override;
    void arrange(const Area& area) const override;

private:
    struct Shape {
        int columns, rows;
    };
    Shape shape(int count, float width) const;
    Vec2 extent(Shape grid) const;
};

}  // namespace vexa
