#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShippedSharedTables.h"

namespace ember {

class PlayerState;

/// The shipped files with some of them replaced, to publish from a test's backend.
vantel::ShippedSharedTables::JsonByKey SharedTableFiles(
    vantel::ShippedSharedTables::JsonByKey overrides = {});

/// A test's own copy of the shipped tables: `SharedTables({{"vipData", R"([{"level": 1}])"}})`.
std::shared_ptr<vantel::SharedStaticDataWrapper> SharedTables(
    vantel::ShippedSharedTables::JsonByKey overrides = {});

/// What a test changes in the tables that it starts from.
struct ShippedTablesSetup {
    /// Shared tables that replace the shipped ones of those names.
    vantel::ShippedSharedTables::JsonByKey shared;
    /// Whether the client's tables hold the shipped rows; a test that puts in only its own rows goes without.
    bool clientTables = true;
    /// The player's level, which 0 leaves as it is.
    int level = 0;
};

/// Publishes a test's own copy of the shipped shared tables as the game's, fills the client's tables, and
/// returns the copy for the test to change.
std::shared_ptr<vantel::SharedStaticDataWrapper> UseShippedTables(ShippedTablesSetup setup = {});

/// The same, with the player's content locks as shipped: where most screen tests start.
std::shared_ptr<vantel::SharedStaticDataWrapper> UseShippedTables(PlayerState& player,
                                                                  ShippedTablesSetup setup = {});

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
