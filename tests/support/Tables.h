#pragma once

#include <initializer_list>

#include "tables/GameTables.h"
#include "tables/TableCaches.h"

namespace ember {

/// Fills every table with the shipped rows, which are read once for all tests, and makes the caches.
void LoadShippedTables();

/// Loads the shipped texts in the test's language, which is English unless it chose another before.
void LoadShippedTexts();

namespace detail {
/// Keeps a container's rows alive to the end of the test, as a reload does.
void KeepUntilTestEnds(std::any container);
}  // namespace detail

/// Gives a table these rows and no others for this test, and makes the caches again.
template <class Row>
void ReplaceRows(const Table<Row>& table, const Table<Row>& rows) {
    detail::KeepUntilTestEnds(table);
    const_cast<Table<Row>&>(table).LoadFromFile(&rows);
    TableCaches::MakeCacheTable();
}

/// Adds or replaces rows for this test, and makes the caches again:
///
///     PutRows(TableManager::ItemInfoTable(), {{.Id = 100, .Type = ItemType::COST}, {.Id = 401}});
template <class Row>
void PutRows(const Table<Row>& table, std::type_identity_t<std::initializer_list<Row>> rows) {
    // A copy, since the shipped rows serve the later tests too.
    Table<Row> changed;
    for (const auto& [id, row] : table) {
        changed.Add(id, row);
    }
    for (const Row& row : rows) {
        changed.Set(row.GetKey(), row);
    }
    ReplaceRows(table, changed);
}

/// Changes one row for this test: `EditRow(TableManager::ThemeInfoTable(), 1001, [](auto& row) {...})`.
template <class Row, class Change>
void EditRow(const Table<Row>& table, int64_t id, Change change) {
    Row row = table[id];
    change(row);
    PutRows(table, {row});
}

}  // namespace ember
