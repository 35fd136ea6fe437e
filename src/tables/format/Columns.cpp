/*
 * Keeps each column's name, type functions and byte offset, so that the same untyped code can
 * parse, write or read the fields of different row classes. The list is held twice: in column
 * order for lookup and `SetCells`, and sorted by offset for the stored form.
 */
#include "tables/format/Columns.h"

#include "engine/base/Errors.h"
#include "engine/base/Strings.h"

namespace ember {

Columns::Columns(const void* sampleRow, std::string_view names, std::initializer_list<Field> fields) {
    const std::vector<std::string_view> fieldNames = SplitViews(names, ",");
    for (const Field& field : fields) {
        const ptrdiff_t offset =
            static_cast<const char*>(field.address) - static_cast<const char*>(sampleRow);
        // The number of columns so far picks the name for this field, so names and fields must
        // come in the same order. The views point into `names`, whose text must outlive this
        // object.
        columns.push_back({TrimView(fieldNames[columns.size()]), field.type, offset});
    }

    inStoredOrder = columns;
    std::ranges::sort(inStoredOrder, {}, &Column::offset);
}

const Column* Columns::Find(std::string_view name) const {
    const auto found = std::ranges::find(columns, name, &Column::name);
    return found == columns.end() ? nullptr : &*found;
}

std::string Columns::StoredNames() const {
    std::vector<std::string> names;
    for (const Column& column : inStoredOrder) {
        names.emplace_back(column.name);
    }
    return Join(",", names);
}

void Columns::Write(ArchiveWriter& writer, const void* row) const {
    for (const Column& column : inStoredOrder) {
        column.type->write(writer, static_cast<const char*>(row) + column.offset);
    }
}

void Columns::Read(ArchiveReader& reader, void* row) const {
    for (const Column& column : inStoredOrder) {
        column.type->read(reader, static_cast<char*>(row) + column.offset);
    }
}

void detail::SetCells(const Columns& columns, void* row, const std::vector<std::string>& cells) {
    const std::vector<Column>& all = columns.All();
    // Checked before any parsing, so a short list leaves the row untouched: 6 cells for 8 columns
    // throw with index 7 and size 6.
    if (cells.size() < all.size()) {
        throw IndexOutOfRangeError(std::ssize(all) - 1, cells.size());
    }
    for (size_t index = 0; index < all.size(); ++index) {
        all[index].Parse(cells[index], row);
    }
}

}  // namespace ember
