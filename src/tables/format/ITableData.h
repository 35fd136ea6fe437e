#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ember {

class Columns;

/// Defined for each row by `TABLE_COLUMNS`.
template <class Row>
const Columns& ColumnsOf();

namespace detail {
void SetCells(const Columns& columns, void* row, const std::vector<std::string>& cells);
}

/// The base of every table row. It holds nothing, so a row stays a plain struct.
template <class Row>
struct ITableData {
    /// Fills the row from one cell for each column, in order; further cells are ignored. Throws
    /// `ParseError` for a bad cell and `IndexOutOfRangeError` for too few.
    void Set(const std::vector<std::string>& cells) {
        detail::SetCells(ColumnsOf<Row>(), static_cast<Row*>(this), cells);
    }

    /// A row whose first column has another name declares its own.
    auto GetKey() const { return static_cast<const Row*>(this)->Id; }
};

}  // namespace ember
