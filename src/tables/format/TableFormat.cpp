/*
 * Ties a table's name to its concrete row and holder types, so that callers can load, store and
 * key a table without knowing them. `FormatOf` makes one shared format for each table, and `All`
 * lists them for `Named` to search. Both stored forms go through the row's `Columns`: source text
 * is filled in by column name, a table file field by field in stored order.
 */
#include "tables/format/TableFormat.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/platform/Assets.h"
#include "tables/format/TableHolders.h"

namespace ember {

namespace {

constexpr std::string_view HOLDER_FOLDER = "Tables";

template <class Holder, class Row>
class TypedTableFormat final : public TableFormat {
public:
    explicit TypedTableFormat(const char* name) : TableFormat(name, ColumnsOf<Row>()) {}

    std::unique_ptr<IRuntimeDictionaryProvider> ReadHolder(std::string_view text,
                                                           const FaultHandler& onFault) const override {
        std::vector<Key> keys;
        std::vector<Row> rows;
        // `Parse` throws before either list grows, so a rejected row leaves no gap and `keys[i]`
        // still belongs to `rows[i]`.
        const auto addRow = [&](const SourceRow& source) {
            rows.push_back(Parse(source));
            keys.push_back(rows.back().GetKey());
        };
        ForEachSourceRow(text, RowColumns(), addRow, onFault);

        auto* holder = new Holder;
        std::unique_ptr<IRuntimeDictionaryProvider> provider(holder);
        holder->Restore(std::move(keys), std::move(rows));
        return provider;
    }

    std::string Serialize(const std::any& container) const override {
        // Throws `std::bad_any_cast` when the `any` holds another type than this table's
        // `Container`.
        const auto& table = std::any_cast<const Container&>(container);
        ArchiveWriter writer(FileKind());
        writer.WriteCount(table.Count());
        // The key is not written on its own, since `Deserialize` gets it back from the row.
        for (const auto& [key, row] : table) {
            RowColumns().Write(writer, &row);
        }
        return std::move(writer).Finish();
    }

    std::any Deserialize(std::string_view bytes) const override {
        ArchiveReader reader(bytes, FileKind());
        Container table;
        for (size_t left = reader.ReadCount(); left > 0; --left) {
            Row row;
            RowColumns().Read(reader, &row);
            // Taken before the move, which may empty a text that the key is read from.
            const Key key = row.GetKey();
            table.Set(key, std::move(row));
        }
        return table;
    }

    std::string KeyOf(const SourceRow& source) const override {
        // The whole row is parsed, not just its key, so a bad cell in a later column throws too.
        return detail::DescribeKey(Parse(source).GetKey());
    }

private:
    using Key = decltype(Row().GetKey());
    using Container = CustomDictionary<Key, Row>;

    Row Parse(const SourceRow& source) const {
        Row row;
        source.Fill(RowColumns(), &row);
        return row;
    }
};

template <class Holder, class Row>
const TableFormat* FormatOf(const char* name) {
    // One instance for each pair of types, built on the first call, so the pointers that `All`
    // collects stay valid.
    static const TypedTableFormat<Holder, Row> format(name);
    return &format;
}

}  // namespace

const std::vector<const TableFormat*>& TableFormat::All() {
#define LIST_FORMAT(Table, Row, Holder) FormatOf<Holder, Row>(#Table),
    static const std::vector<const TableFormat*> formats{
        GAME_TABLES(LIST_FORMAT) LIST_FORMAT(StringInfoTable, StringInfoData, StringInfoDataSO)};
#undef LIST_FORMAT
    return formats;
}

const TableFormat& TableFormat::Named(std::string_view name) {
    for (const TableFormat* format : All()) {
        if (format->name == name) {
            return *format;
        }
    }
    throw KeyNotFoundError("There is no table named " + std::string(name));
}

std::string TableFormat::HolderAsset() const {
    return std::string(HOLDER_FOLDER) + "/" + name + ".tsv";
}

std::unique_ptr<IRuntimeDictionaryProvider> TableFormat::LoadHolder() const {
    return ReadHolder(Assets::Read(HolderAsset()), ReportError);
}

std::string TableFormat::FileKind() const {
    // Built from the declaration order, so reordering the names in `TABLE_COLUMNS` keeps the kind,
    // while renaming a listed field or moving it past another in the row changes it.
    return name + ":" + columns.StoredNames();
}

}  // namespace ember
