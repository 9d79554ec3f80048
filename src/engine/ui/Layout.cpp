/*
 * Measures and places child rectangles in rows, columns and grids. The children are gathered
 * afresh for each measurement or arrangement, so nothing is remembered between calls. A row
 * settles its widths first and derives heights from them. A column measures heights at the width
 * each child will get, then shares out the height left over. As y points up, columns and grids
 * work down from the top.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/ComponentType.h"

namespace vexa {
namespace {

float gaps(std::size_t count, float spacing) {
    // The count is unsigned, so without the test an empty list would wrap around in `count - 1`.
    return count > 1 ? float(count - 1) * spacing : 0;
}

float sum(const std::vector<float>& lengths, float spacing) {
    return std::accumulate(lengths.begin(), lengths.end(), gaps(lengths.size(), spacing));
}

// With `grow` 1 and 3, a spare of 40 adds 10 and 30. A negative spare shrinks the same rects by
// the same shares, down to 0 at the least. Without any `grow` the lengths stay as they are.
void shareSpareRoom(const std::vector<Rect*>& rects, std::vector<float>& lengths, float spare) {
    float shares = 0;
    for (const Rect* rect : rects) shares += rect->grow;
    if (shares <= 0) return;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        lengths[i] = std::max(0.0f, lengths[i] + spare * rects[i]->grow / shares);
    }
}

// A fitted width is capped at the room, a fixed one is kept even if it is wider, and a size of 0
// or less takes the whole room.
float widthInColumn(const Rect& rect, float room) {
    if (rect.fits(0)) return std::min(rect.wantedWidth(), room);
    return rect.size.x > 0 ? rect.size.x : room;
}

std::vector<float> heightsInColumn(const std::vector<Rect*>& rects, float room) {
    std::vector<float> heights;
    for (const Rect* rect : rects) heights.push_back(rect->wantedHeight(widthInColumn(*rect, room)));
    return heights;
}

}  // namespace

VEXA_COMPONENT(RowLayout);
VEXA_COMPONENT(ColumnLayout);
VEXA_COMPONENT(GridLayout, cell, columns, rows);

// Inactive and floating children take no place in the layout.
std::vector<Rect*> Layout::items() const {
    std::vector<Rect*> rects;
    rects.reserve(object().children().size());
    for (GameObject* child : object().children()) {
        if (!child->activeSelf()) continue;
        Rect& rect = Rect::of(*child);
        if (!rect.floating) rects.push_back(&rect);
    }
    if (reverse) std::reverse(rects.begin(), rects.end());
    return rects;
}

std::vector<float> RowLayout::widths(const std::vector<Rect*>& rects, float room) const {
    std::vector<float> lengths;
    for (const Rect* rect : rects) lengths.push_back(rect->wantedWidth());
    shareSpareRoom(rects, lengths, room - sum(lengths, spacing.x));
    return lengths;
}

float RowLayout::preferredWidth() const {
    const auto rects = items();
    float total = padding.total().x + gaps(rects.size(), spacing.x);
    for (const Rect* rect : rects) total += rect->wantedWidth();
    return total;
}

float RowLayout::preferredHeight(float width) const {
    const auto rects = items();
    // Uses the same widths as `arrange`, growth included, because a child's height may depend on
    // its width.
    const auto lengths = widths(rects, width - padding.total().x);
    float tallest = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) tallest = std::max(tallest, rects[i]->wantedHeight(lengths[i]));
    return tallest + padding.total().y;
}

void RowLayout::arrange(const Area& area) const {
    const Area room = padding.inside(area);
    const auto rects = items();
    const auto lengths = widths(rects, room.size().x);
    // With 100 units left over and an alignment of 0.5, the row starts 50 in. If growing children
    // took up the spare room, nothing is left to align.
    float x = room.min.x + (room.size().x - sum(lengths, spacing.x)) * align.min.x;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        // A child with neither a fitted nor a fixed height is stretched to the height of the room.
        const bool ownHeight = rects[i]->fits(1) || rects[i]->size.y > 0;
        const float height = ownHeight ? rects[i]->wantedHeight(lengths[i]) : room.size().y;
        const float y = room.min.y + (room.size().y - height) * align.min.y;
        rects[i]->occupy({{x, y}, {x + lengths[i], y + height}});
        x += lengths[i] + spacing.x;
    }
}

float ColumnLayout::preferredWidth() const {
    float widest = 0;
    for (const Rect* rect : items()) widest = std::max(widest, rect->wantedWidth());
    return widest + padding.total().x;
}

float ColumnLayout::preferredHeight(float width) const {
    return sum(heightsInColumn(items(), width - padding.total().x), spacing.y) + padding.total().y;
}

void ColumnLayout::arrange(const Area& area) const {
    const Area room = padding.inside(area);
    const auto rects = items();
    auto lengths = heightsInColumn(rects, room.size().x);
    shareSpareRoom(rects, lengths, room.size().y - sum(lengths, spacing.y));
    // Here y is the top edge of the next child. With 100 units to spare, alignment 1 starts at the
    // top of the room and 0 starts 100 lower.
    float y = room.max.y - (room.size().y - sum(lengths, spacing.y)) * (1 - align.min.y);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const float width = widthInColumn(*rects[i], room.size().x);
        const float x = room.min.x + (room.size().x - width) * align.min.x;
        rects[i]->occupy({{x, y - lengths[i]}, {x + width, y}});
        y -= lengths[i] + spacing.y;
    }
}

GridLayout::Shape GridLayout::shape(int count, float width) const {
    // Rounds up, so 7 items in 3 rows take 3 columns.
    if (rows > 0) return {(count + rows - 1) / rows, rows};
    constexpr float tolerance = 0.01f;
    // There is one gap fewer than cells, hence the added spacing: width 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The tolerance keeps a rounding error from losing the last
    // column.
    const int fitting = int((width + spacing.x) / std::max(1.0f, cell.x + spacing.x) + tolerance);
    const int across = columns > 0 ? columns : std::max(1, fitting);
    return {across, (count + across - 1) / across};
}

Vec2 GridLayout::extent(Shape grid) const {
    // Without items one count is 0, which would leave minus the spacing; the floor makes it 0.
    return glm::max(Vec2(grid.columns, grid.rows) * (cell + spacing) - spacing, Vec2(0));
}

float GridLayout::preferredWidth() const {
    const int count = int(items().size());
    // Measures at a width with a cell and a gap for each item, so the current width does not make
    // the grid wrap.
    return extent(shape(count, float(count) * (cell.x + spacing.x))).x + padding.total().x;
}

float GridLayout::preferredHeight(float width) const {
    return extent(shape(int(items().size()), width - padding.total().x)).y + padding.total().y;
}

void GridLayout::arrange(const Area& area) const {
    const Area room = padding.inside(area);
    const auto rects = items();
    const Shape grid = shape(int(rects.size()), room.size().x);
    const Vec2 bottomLeft = room.min + (room.size() - extent(grid)) * align.min;
    for (int i = 0; i < int(rects.size()); ++i) {
        // Index 5 lands in column 1, row 2 when `rows` is 3, but in column 2, row 1 when the grid
        // has 3 columns.
        const int column = rows > 0 ? i / rows : i % grid.columns;
        const int row = rows > 0 ? i % rows : i / grid.columns;
        // Row 0 is the top one, while corners are measured from the bottom left.
        const Vec2 corner = bottomLeft + Vec2(column, grid.rows - 1 - row) * (cell + spacing);
        rects[std::size_t(i)]->occupy({corner, corner + cell});
    }
}

}  // namespace vexa
