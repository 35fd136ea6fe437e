#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShippedSharedTables.h"

namespace ember {

/// The shipped files with some of them replaced, to publish from a test's backend.
vantel::ShippedSharedTables::JsonByKey SharedTableFiles(
    vantel::ShippedSharedTables::JsonByKey overrides = {});

/// A test's own copy of the shipped tables: `SharedTables({{"vipData", R"([{"level": 1}])"}})`.
std::shared_ptr<vantel::SharedStaticDataWrapper> SharedTables(
    vantel::ShippedSharedTables::JsonByKey overrides = {});

/// Changes some fields of a record: `Edit(shared.contentsLock, [](auto& lock) { lock.soul = false; })`.
template <class Row, class Change>
void Edit(vantel::Single<Row>& table, Change change) {
    Row record = *table;
    change(record);
    table.Replace(std::move(record));
}

/// Changes a table's rows, which `change` receives as a vector.
template <class Row, class Change>
void Edit(vantel::Table<Row>& table, Change change) {
    std::vector<Row> rows = table.Rows();
    change(rows);
    table.Replace(std::move(rows));
}

/// The positions whose row has another id; a table that the game reads by position has none.
template <class Row>
std::vector<size_t> RowsOutOfPlace(const vantel::Table<Row>& table) {
    std::vector<size_t> positions;
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[static_cast<int64_t>(i)].id != static_cast<int>(i)) {
            positions.push_back(i);
        }
    }
    return positions;
}

}  // namespace ember
