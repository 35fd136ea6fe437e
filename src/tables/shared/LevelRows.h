#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

namespace ember::vantel {

/// The rows of a table that `owns` picks, in table order: a building's, a node's or a grade's levels.
template <class Rows, class Owns>
auto RowsOf(const Rows& table, Owns owns) {
    using Row = std::remove_cvref_t<decltype(*table.begin())>;
    std::vector<const Row*> rows;
    for (const auto& row : table) {
        if (owns(row)) {
            rows.push_back(&row);
        }
    }
    return rows;
}

/// The row of a level among rows held in level order: a level below the first reads the first, and one past
/// the last the last. Null without rows.
template <class Row>
const Row* ClampedLevelRow(const std::vector<const Row*>& rows, int level) {
    if (rows.empty()) {
        return nullptr;
    }
    return rows[std::clamp<size_t>(static_cast<size_t>(std::max(level, 0)), 0, rows.size() - 1)];
}

/// `ClampedLevelRow` of the rows that `owns` picks.
template <class Rows, class Owns>
auto LevelRowOf(const Rows& table, Owns owns, int level) {
    return ClampedLevelRow(RowsOf(table, owns), level);
}

}  // namespace ember::vantel
