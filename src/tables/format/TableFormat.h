#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/BaseDictionarySO.h"
#include "tables/format/TableSource.h"

namespace ember {

/// The stored forms of one table, for code that knows tables only by name: its holder among the assets,
/// and its table file. A container is passed as a `std::any` that holds the table's `CustomDictionary`.
/// Safe on any thread.
class TableFormat {
public:
    virtual ~TableFormat() = default;

    /// The game tables in loading order, then the string table.
    static const std::vector<const TableFormat*>& All();
    /// Throws `KeyNotFoundError` when there is no such table.
    static const TableFormat& Named(std::string_view name);

    const std::string& Name() const { return name; }
    const Columns& RowColumns() const { return columns; }

    /// The asset that the holder is stored in.
    std::string HolderAsset() const;
    /// Reads the holder that ships with the game. A bad row is reported as an error and left out.
    /// Throws `FileError` when the asset is missing.
    std::unique_ptr<IRuntimeDictionaryProvider> LoadHolder() const;
    virtual std::unique_ptr<IRuntimeDictionaryProvider> ReadHolder(std::string_view text,
                                                                   const FaultHandler& onFault) const = 0;

    /// The bytes of a table file, before they are scrambled.
    virtual std::string Serialize(const std::any& container) const = 0;
    /// Throws `ParseError` for bytes that are not a whole file of this table.
    virtual std::any Deserialize(std::string_view bytes) const = 0;

    /// The key of a written row, as text. Throws `ParseError` when any of its cells is bad.
    virtual std::string KeyOf(const SourceRow& source) const = 0;

protected:
    TableFormat(std::string name, const Columns& columns) : name(std::move(name)), columns(columns) {}

    /// What a file says that it holds. It names the fields, so a file of other columns is refused.
    std::string FileKind() const;

private:
    std::string name;
    const Columns& columns;
};

}  // namespace ember
