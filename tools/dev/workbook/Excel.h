#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/OrderedMap.h"

namespace ember {

/// How an editor shows a cell.
enum class ExcelTableCellType {
    None = 0,
    TextField = 1,
    Label = 2,
    Popup = 3,
};

/// One cell of a sheet. Every value is text.
struct ExcelTableCell {
    static constexpr float DEFAULT_WIDTH = 50;

    ExcelTableCell(int row, int column, std::string value)
        : RowIndex(row), ColumnIndex(column), Value(std::move(value)) {}

    int RowIndex = 0;
    int ColumnIndex = 0;
    std::string Value;
    /// The choices of a `Popup` cell.
    std::vector<std::string> ValueSelected;
    float width = DEFAULT_WIDTH;
    ExcelTableCellType Type = ExcelTableCellType::TextField;
};

/// One sheet, as text cells addressed by row and column from 1.
class ExcelTable {
public:
    using Row = OrderedMap<int, ExcelTableCell>;

    ExcelTable() = default;
    explicit ExcelTable(std::string name) : TableName(std::move(name)) {}

    /// Absent when the cell was never made.
    const ExcelTableCell* GetCell(int row, int column) const;
    /// Makes a missing cell first, empty, which can raise the counts.
    std::string GetValue(int row, int column);
    ExcelTableCell& SetValue(int row, int column, std::string value);
    /// Raises the counts to the cell, as setting it would.
    void CorrectSize(int row, int column);

    /// The values of a data row whose columns have a header in row 1, in the order the cells were made.
    /// Absent when there is no row 1.
    std::optional<std::vector<std::string>> GetRow(int row) const;

    void SetCellTypeRow(int rowIndex, ExcelTableCellType type);
    /// When `values` is given, every cell of the column shares that list of choices.
    void SetCellTypeColumn(int columnIndex, ExcelTableCellType type,
                           const std::optional<std::vector<std::string>>& values = std::nullopt);

    /// One debug message with the whole table, a line a row.
    void ShowLog();

    OrderedMap<int, Row> cells;
    std::string TableName;
    /// The highest row and column in use; never lowered.
    int NumberOfRows = 0;
    int NumberOfColumns = 0;
    /// Where an editor draws the table. Nothing here reads it.
    Vector2 Position;
};

/// A workbook in memory: its sheets in order.
class Excel {
public:
    void AddTable(std::string name);
    void ShowLog();

    std::vector<ExcelTable> Tables;
};

/// Loads, makes and saves xlsx workbooks. Each throws `Error` naming the file when it fails.
namespace ExcelHelper {

/// Each sheet's cells stay at their addresses, from A1 to the last row and column in use.
Excel LoadExcel(const std::string& path);
/// A workbook with one empty sheet named "sheet", saved at once.
Excel CreateExcel(const std::string& path);
/// Writes every cell of each table's rectangle of counts, creating the missing ones empty on the way. The
/// file is replaced only by a whole workbook: a save that fails leaves what was there.
void SaveExcel(Excel& xls, const std::string& path);

}  // namespace ExcelHelper
}  // namespace ember
