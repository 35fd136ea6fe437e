#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/files/BinaryArchive.h"
#include "engine/base/Enum.h"
#include "tables/format/Cells.h"
#include "tables/format/ITableData.h"

/// Lists a row's fields in column order. `Set`, the holder and the table file all work from this list.
#define TABLE_COLUMNS(Row, ...)                                                \
    template <>                                                                \
    const Columns& ColumnsOf<Row>() {                                          \
        struct Sample : Row {                                                  \
            Columns Describe() {                                               \
                return {static_cast<Row*>(this), #__VA_ARGS__, {__VA_ARGS__}}; \
            }                                                                  \
        };                                                                     \
        static const Columns columns = Sample().Describe();                    \
        return columns;                                                        \
    }

namespace ember {

/// How the fields of one C++ type are parsed and stored.
struct ColumnType {
    /// Null unless the field is an enumeration.
    const EnumTable* (*enumeration)();
    bool isTextId;
    bool isList;

    void (*parse)(std::string_view cell, void* field);
    void (*write)(ArchiveWriter& writer, const void* field);
    void (*read)(ArchiveReader& reader, void* field);
};

template <class T>
inline constexpr ColumnType COLUMN_TYPE{
    .enumeration = &EnumTableOf<T>,
    .isTextId = std::is_same_v<T, TextId>,
    .isList = std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<int64_t>>,
    .parse = [](std::string_view cell, void* field) { ParseCell(cell, *static_cast<T*>(field)); },
    .write = [](ArchiveWriter& writer, const void* field) { writer.Write(*static_cast<const T*>(field)); },
    .read = [](ArchiveReader& reader, void* field) { reader.Read(*static_cast<T*>(field)); },
};

/// One column of a table, and where in a row its field lies.
struct Column {
    std::string_view name;
    const ColumnType* type = nullptr;
    ptrdiff_t offset = 0;

    void Parse(std::string_view cell, void* row) const {
        type->parse(cell, static_cast<char*>(row) + offset);
    }
};

/// The columns of one row class. Its functions take rows of that class untyped, so that they are
/// compiled once for all tables.
class Columns {
public:
    /// A field of the sample row that the columns are measured on.
    struct Field {
        template <class T>
        Field(const T& field) : address(&field), type(&COLUMN_TYPE<T>) {}

        const void* address;
        const ColumnType* type;
    };

    Columns(const void* sampleRow, std::string_view names, std::initializer_list<Field> fields);

    /// In column order; the first is the key.
    const std::vector<Column>& All() const { return columns; }
    const Column* Find(std::string_view name) const;

    /// A file holds the fields in the order of their declaration, and names them so.
    std::string StoredNames() const;
    void Write(ArchiveWriter& writer, const void* row) const;
    void Read(ArchiveReader& reader, void* row) const;

private:
    std::vector<Column> columns;
    std::vector<Column> inStoredOrder;
};

}  // namespace ember
