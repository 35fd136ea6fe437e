#pragma once

#include "engine/widgets/LayoutGroup.h"

namespace ember {

/// Children in cells of one width, line by line from the top left. With no column count, a line has as many
/// cells as fit. With no cell size, the columns share the width and each line is as high as it needs.
class Grid : public LayoutGroup {
public:
    /// A part that is 0 is worked out.
    Vector2 CellSize() const { return cellSize; }
    void SetCellSize(Vector2 value);
    Vector2 Gap() const { return gap; }
    void SetGap(Vector2 value);
    int Columns() const { return columns; }
    void SetColumns(int value);

    void Bind(Bindings& b) override;

protected:
    float ContentWidth(const Items& items) const override;
    float ContentHeight(const Items& items, float width) const override;
    void ArrangeContent(const Items& items, const Rect& area) const override;

private:
    struct Line;

    int FixedColumns(const Items& items) const;
    float PreferredCellWidth(const Items& items) const;
    float WidthOf(size_t cells, float cellWidth) const;
    std::vector<Line> Lines(const Items& items, float width) const;
    float LineHeight(const Line& line) const;

    Vector2 cellSize;
    Vector2 gap;
    int columns = 0;
    /// Sets the column count from the number of children, for a grid that grows sideways.
    int rows = 0;
    /// Unset, the columns as a whole are centred and a short last line starts at their left.
    std::optional<Alignment> justify;
};

}  // namespace ember
