#pragma once

#include <optional>
#include <vector>

#include "core/math/Chance.h"

namespace ember {

struct GachaLevelInfoData;

/// Random picks among the rows of a table cache. Each gives nothing when there is no list, or when no row of
/// it can come up.
namespace Draws {

/// Any of the rows, all equally likely.
template <class Row>
Row* AnyOf(const std::vector<Row*>& rows) {
    return rows.empty() ? nullptr : rows[Random::Range(0, static_cast<int>(rows.size()))];
}

/// One of the rows, weighted by their `Chance`.
template <class Row>
const Row* ByChance(const std::vector<const Row*>* rows) {
    if (!rows) {
        return nullptr;
    }

    std::vector<int> chances;
    for (const Row* row : *rows) {
        chances.push_back(row->Chance);
    }
    const int index = Common::GetIndexOfChances(chances);
    return index >= 0 ? (*rows)[index] : nullptr;
}

/// A grade from 1 to 6, weighted by the rows of one summon level in their order.
std::optional<int> Grade(const std::vector<const GachaLevelInfoData*>* rowsOfLevel);

}  // namespace Draws
}  // namespace ember
