/*
 * Splits the children into lines of equally wide cells, and measures and places them from that
 * split. `Lines` settles the column count and cell width; `ContentHeight` adds up the line heights
 * and `ArrangeContent` walks down the same lines, so the two agree when given the same width.
 */
#include "engine/widgets/Grid.h"

#include "engine/base/MathUtil.h"
#include "engine/scene/Bindings.h"

namespace ember {

namespace {

/// Keeps float error from costing a grid that fits exactly its last column.
constexpr float FIT_TOLERANCE = 0.1f;

}  // namespace

struct Grid::Line {
    // A view into the caller's items, so a line must not outlive them.
    std::span<const LayoutItem> items;
    float left = 0;
    float cellWidth = 0;
};

REGISTER_COMPONENT(Grid);

void Grid::SetCellSize(Vector2 value) {
    cellSize = value;
    InvalidateLayout();
}

void Grid::SetGap(Vector2 value) {
    gap = value;
    InvalidateLayout();
}

void Grid::SetColumns(int value) {
    columns = value;
    InvalidateLayout();
}

void Grid::Bind(Bindings& b) {
    LayoutGroup::Bind(b);
    b.Setter("cell", [this](std::string_view text) { cellSize = ParseDistances(text); });
    b.Setter("gap", [this](std::string_view text) { gap = ParseDistances(text); });
    b.Setter("justify", [this](std::string_view text) { ParseSetting(text, justify.emplace()); });
    b("columns", columns);
    b("rows", rows);
    b.State(cellSize);
    b.State(gap);
    b.State(justify);
}

float Grid::ContentWidth(const Items& items) const {
    const int fixed = FixedColumns(items);
    // With no fixed count, the grid asks for room for all children in one line.
    return WidthOf(fixed > 0 ? fixed : items.size(), PreferredCellWidth(items));
}

float Grid::ContentHeight(const Items& items, float width) const {
    // Cancels the gap added after the last line: two lines of 50 with a gap of 10 give -10 + 60 +
    // 60 = 110.
    float height = -gap.y;
    for (const Line& line : Lines(items, width)) {
        height += LineHeight(line) + gap.y;
    }
    return height;
}

void Grid::ArrangeContent(const Items& items, const Rect& area) const {
    float top = area.YMax();
    for (const Line& line : Lines(items, area.width)) {
        const float height = LineHeight(line);
        Rect cell{area.x + line.left, top - height, line.cellWidth, height};
        for (const LayoutItem& item : line.items) {
            item.PlaceIn(cell, item.AlignmentOr(Alignment::Stretch), Alignment::Stretch);
            cell.x += cell.width + gap.x;
        }
        top -= height + gap.y;
    }
}

int Grid::FixedColumns(const Items& items) const {
    // Rounds up, and `rows` wins over `columns`: 7 children in 2 rows make 4 columns.
    return rows > 0 ? (static_cast<int>(items.size()) + rows - 1) / rows : columns;
}

float Grid::PreferredCellWidth(const Items& items) const {
    return cellSize.x > 0 ? cellSize.x : WidestOf(items);
}

float Grid::WidthOf(size_t cells, float cellWidth) const {
    return static_cast<float>(cells) * (cellWidth + gap.x) - gap.x;
}

std::vector<Grid::Line> Grid::Lines(const Items& items, float width) const {
    int perLine = FixedColumns(items);
    float cellWidth = PreferredCellWidth(items);
    if (perLine <= 0) {
        // A line has one gap fewer than cells, so one is added: 320 wide with cells of 100 and
        // gaps of 10 gives 330.1 / 110, so 3. At least 1 keeps the loop below moving.
        perLine = std::max(FloorToInt((width + gap.x + FIT_TOLERANCE) / std::max(cellWidth + gap.x, 1.f)), 1);
    } else if (cellSize.x <= 0) {
        cellWidth = (width + gap.x) / static_cast<float>(perLine) - gap.x;
    }

    std::vector<Line> lines;
    for (size_t first = 0; first < items.size(); first += perLine) {
        const size_t count = std::min<size_t>(perLine, items.size() - first);
        // Without `justify`, a short line is measured as a full one, so its cells stay under the
        // columns above.
        const float spare = width - WidthOf(justify ? count : perLine, cellWidth);
        const float left = spare * LeadingShare(justify.value_or(Alignment::Center));
        lines.push_back({std::span(items).subspan(first, count), left, cellWidth});
    }
    return lines;
}

float Grid::LineHeight(const Line& line) const {
    if (cellSize.y > 0) {
        return cellSize.y;
    }
    float tallest = 0;
    for (const LayoutItem& item : line.items) {
        // Measured at the width the item gets in its cell, since its height can depend on that.
        tallest = std::max(tallest, item.PreferredHeight(item.WidthIn(line.cellWidth, Alignment::Stretch)));
    }
    return tallest;
}

}  // namespace ember
