/*
 * Holds the game tables in one resettable `Storage` and gives out const references to them.
 * `GAME_TABLES` is expanded three times here, for the members, the getters and the name-to-loader
 * map, so the three cannot drift apart. `StringInfoTable`, keyed by text, is added by hand each
 * time.
 */
#include "tables/GameTables.h"

#include "core/ports/StringTable.h"
#include "engine/base/Errors.h"
#include "engine/base/Resettable.h"
#include "tables/rows/AllRows.h"

namespace ember {

namespace {

struct Storage {
#define STORE_TABLE(Name, Row, Holder) Table<Row> Name;
    GAME_TABLES(STORE_TABLE)
#undef STORE_TABLE
    CustomDictionary<std::string, StringInfoData> StringInfoTable;

    // Caches and rules keep pointers to rows, which must outlive a reload.
    std::vector<std::any> replaced;
};

Resettable<Storage> storage;

template <auto Member>
void AdoptInto(const std::any& container) {
    auto& table = (*storage).*Member;
    // Must come before the load; afterwards the copy would hold the new rows.
    storage->replaced.emplace_back(table);
    // The container must hold exactly this table's type, or `any_cast` yields null.
    table.LoadFromFile(std::any_cast<std::remove_reference_t<decltype(table)>>(&container));
}

}  // namespace

#define DEFINE_TABLE(Name, Row, Holder)    \
    const Table<Row>& GameTables::Name() { \
        return storage->Name;              \
    }
GAME_TABLES(DEFINE_TABLE)
#undef DEFINE_TABLE

const CustomDictionary<std::string, StringInfoData>& GameTables::StringInfoTable() {
    return storage->StringInfoTable;
}

void GameTables::Adopt(std::string_view tableName, const std::any& container) {
#define LIST_ADOPTER(Name, Row, Holder) {#Name, AdoptInto<&Storage::Name>},
    static const OrderedMap<std::string_view, void (*)(const std::any&)> adopters{
        GAME_TABLES(LIST_ADOPTER) LIST_ADOPTER(StringInfoTable, StringInfoData, StringInfoDataSO)};
#undef LIST_ADOPTER
    adopters.At(tableName)(container);
}

const std::string* FindInStringTable(const std::string& key) {
    const StringInfoData* row = GameTables::StringInfoTable().GetValue(key);
    // Null means that the key has no row.
    return row ? &row->Kr : nullptr;
}

}  // namespace ember
