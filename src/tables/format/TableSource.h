#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/files/TabText.h"
#include "tables/format/Columns.h"

namespace ember {

/// A row as it was written: its line, under the header of its file.
struct SourceRow {
    const TabLine& line;
    /// One for each cell of the header; null where that names no column.
    std::span<const Column* const> header;

    /// Empty when the cell is, or the file has no such column.
    std::string_view Cell(const Column& column) const;

    /// Sets the fields that have a cell, and a list that has none to a single 0.
    /// Throws `ParseError`, which names the column.
    void Fill(const Columns& columns, void* row) const;
};

using FaultHandler = std::function<void(std::string_view fault)>;

/// Visits the rows of a table's tab-separated sources, each of which starts with a line of column names.
/// A bad header, and a `ParseError` from `visit`, go to `onFault` with their file and line.
void ForEachSourceRow(std::string_view text, const Columns& columns,
                      const std::function<void(const SourceRow&)>& visit, const FaultHandler& onFault);

}  // namespace ember
