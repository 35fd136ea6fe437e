#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/OrderedSet.h"

/// How a composition page cuts what the player chose into rows that each compose into one: the rune and the
/// skill-stone pages share it. `list` names the row's records.
namespace ember::ComposeRows {

/// The chosen records in the order of choice, cut into rows of `perRow`; the last row may be short. A key
/// that `find` no longer knows is left out, and no row is ever empty.
template <class Row, class Record, class Find>
std::vector<Row> Cut(const OrderedSet<int64_t>& chosen, int perRow, std::vector<Record> Row::* list,
                     Find find) {
    std::vector<Row> rows;
    Row row;
    for (const int64_t key : chosen) {
        if (const Record* record = find(key)) {
            (row.*list).push_back(*record);
        }
        if (static_cast<int>((row.*list).size()) == perRow) {
            rows.push_back(std::move(row));
            row = {};
        }
    }
    if (!(row.*list).empty()) {
        rows.push_back(std::move(row));
    }
    return rows;
}

/// Whether nothing more may be chosen: every row is taken and the last one is full.
template <class Row, class Record>
bool IsFull(int chosenCount, const std::vector<Row>& rows, std::vector<Record> Row::* list, int perRow,
            int maxRows) {
    const int count = static_cast<int>(rows.size());
    if (chosenCount >= maxRows * perRow || count > maxRows) {
        return true;
    }
    return count == maxRows && static_cast<int>((rows.back().*list).size()) == perRow;
}

}  // namespace ember::ComposeRows
