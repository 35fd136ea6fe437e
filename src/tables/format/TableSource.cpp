/*
 * Reads tab-separated text into rows: a header line is resolved to columns, then each line after
 * it is paired with that header as a `SourceRow` and handed to `visit`. Cells and header entries
 * match by index, so both must keep their positions. A `ParseError` costs only its own row.
 */
#include "tables/format/TableSource.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"

namespace ember {

namespace {

constexpr std::string_view EMPTY_LIST_CELL = "0";

using Header = std::vector<const Column*>;

Header ReadHeader(const TabLine& line, const Columns& columns, const FaultHandler& onFault) {
    Header header;
    for (const std::string_view name : line.cells) {
        const Column* column = columns.Find(name);
        if (!column) {
            onFault(Format("{0}: unknown column \"{1}\"", line.Origin(), name));
        } else if (std::ranges::count(header, column) > 0) {
            onFault(Format("{0}: column {1} is given twice", line.Origin(), name));
        }
        // A null goes in as well, so that later entries stay above their cells: after an unknown
        // second name, the third column is still at index 2.
        header.push_back(column);
    }
    return header;
}

void ParseNamingColumn(const Column& column, std::string_view cell, void* row) {
    try {
        column.Parse(cell, row);
    } catch (const Error& error) {
        throw ParseError(Format("{0}: {1}", column.name, error.what()));
    }
}

}  // namespace

std::string_view SourceRow::Cell(const Column& column) const {
    // Columns are matched by address, so `column` must be one that `Columns::All` or `Find` gave.
    // An absent one yields `header.size()`, which the bound below turns into an empty view.
    const size_t index = std::ranges::find(header, &column) - header.begin();
    return index < std::min(header.size(), line.cells.size()) ? line.cells[index] : std::string_view();
}

void SourceRow::Fill(const Columns& columns, void* row) const {
    for (size_t index = 0; index < line.cells.size(); ++index) {
        const std::string_view cell = line.cells[index];
        // Comes before the length check, so empty cells beyond the header are allowed. The field
        // keeps the value it had.
        if (cell.empty()) {
            continue;
        }
        if (index >= header.size()) {
            throw ParseError("the row has more cells than the header");
        }
        if (header[index]) {
            ParseNamingColumn(*header[index], cell, row);
        }
    }

    // Goes through all columns, not the header, so a list that the file lacks gets its 0 too.
    for (const Column& column : columns.All()) {
        if (column.type->isList && Cell(column).empty()) {
            column.Parse(EMPTY_LIST_CELL, row);
        }
    }
}

void ForEachSourceRow(std::string_view text, const Columns& columns,
                      const std::function<void(const SourceRow&)>& visit, const FaultHandler& onFault) {
    Header header;
    ForEachTabLine(text, [&](const TabLine& line) {
        if (line.isFirst) {
            header = ReadHeader(line, columns, onFault);
            return;
        }
        try {
            // The row only refers to `line` and `header`, so `visit` must not keep it.
            visit({line, header});
        } catch (const ParseError& error) {
            onFault(Format("{0}: {1}", line.Origin(), error.what()));
        }
    });
}

}  // namespace ember
