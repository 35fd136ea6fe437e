/*
 * Keeps a sheet as a sparse map of rows, each a map from column number to cell, beside counts that
 * bound the loops over it. Writes go through SetValue, which raises the counts before it touches a
 * cell, so a loop up to the counts reaches whatever SetValue stored. GetCell only looks, whereas
 * GetValue fills a gap through SetValue, so reading a value can change the table.
 */
#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "tools/dev/workbook/Excel.h"

namespace ember {
namespace {

constexpr int HEADER_ROW = 1;

}  // namespace

const ExcelTableCell* ExcelTable::GetCell(int row, int column) const {
    const Row* cellsOfRow = cells.Find(row);
    return cellsOfRow != nullptr ? cellsOfRow->Find(column) : nullptr;
}

std::string ExcelTable::GetValue(int row, int column) {
    if (const ExcelTableCell* cell = GetCell(row, column)) {
        return cell->Value;
    }
    return SetValue(row, column, "").Value;
}

// On an empty table, setting row 3, column 2 makes one cell but raises the counts to 3 and 2; the
// other five addresses stay absent. An existing cell gets only a new value and keeps its type,
// width and choices.
ExcelTableCell& ExcelTable::SetValue(int row, int column, std::string value) {
    CorrectSize(row, column);
    Row& cellsOfRow = cells[row];
    if (ExcelTableCell* cell = cellsOfRow.Find(column)) {
        cell->Value = std::move(value);
        return *cell;
    }
    return cellsOfRow.Add(column, ExcelTableCell(row, column, std::move(value)));
}

void ExcelTable::CorrectSize(int row, int column) {
    NumberOfRows = std::max(NumberOfRows, row);
    NumberOfColumns = std::max(NumberOfColumns, column);
}

std::optional<std::vector<std::string>> ExcelTable::GetRow(int row) const {
    const Row* header = cells.Find(HEADER_ROW);
    if (header == nullptr) {
        DebugWrapper::LogError("GetRow() invalid parameter");
        return std::nullopt;
    }
    std::vector<std::string> headings;
    for (const auto& [column, cell] : *header) {
        headings.push_back(cell.Value);
    }
    std::vector<std::string> values;
    const Row* data = cells.Find(row);
    // A missing data row gives an empty list, unlike a missing header row, which gives no list at
    // all.
    if (data == nullptr) {
        return values;
    }
    for (const auto& [column, cell] : *data) {
        const size_t position = static_cast<size_t>(column - 1);
        if (position < headings.size() && !headings[position].empty()) {
            values.push_back(cell.Value);
        }
    }
    return values;
}

// Touches only cells that exist: one made later starts as a text field whatever was set here.
void ExcelTable::SetCellTypeRow(int rowIndex, ExcelTableCellType type) {
    Row* cellsOfRow = cells.Find(rowIndex);
    for (int column = 1; cellsOfRow != nullptr && column <= NumberOfColumns; ++column) {
        if (ExcelTableCell* cell = cellsOfRow->Find(column)) {
            cell->Type = type;
        }
    }
}

void ExcelTable::SetCellTypeColumn(int columnIndex, ExcelTableCellType type,
                                   const std::optional<std::vector<std::string>>& values) {
    for (int row = 1; row <= NumberOfRows; ++row) {
        Row* cellsOfRow = cells.Find(row);
        ExcelTableCell* cell = cellsOfRow != nullptr ? cellsOfRow->Find(columnIndex) : nullptr;
        if (cell == nullptr) {
            continue;
        }
        cell->Type = type;
        // Without `values`, the cells keep the choices they had.
        if (values) {
            cell->ValueSelected = *values;
        }
    }
}

// Not const, since GetValue makes the absent cells within the counts as it prints.
void ExcelTable::ShowLog() {
    std::string text;
    for (int row = 1; row <= NumberOfRows; ++row) {
        for (int column = 1; column <= NumberOfColumns; ++column) {
            text += GetValue(row, column) + " ";
        }
        text += "\n";
    }
    DebugWrapper::Log(text);
}

void Excel::AddTable(std::string name) {
    Tables.emplace_back(std::move(name));
}

void Excel::ShowLog() {
    for (ExcelTable& table : Tables) {
        table.ShowLog();
    }
}

}  // namespace ember
