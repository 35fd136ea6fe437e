/*
 * Turns the chances of up to the first six rows of a summon level into a randomly drawn grade.
 */
#include "player/rules/Draws.h"

#include "tables/rows/SummonRows.h"

namespace ember::Draws {
namespace {

constexpr int GRADE_COUNT = 6;

}  // namespace

std::optional<int> Grade(const std::vector<const GachaLevelInfoData*>* rowsOfLevel) {
    if (!rowsOfLevel) {
        return std::nullopt;
    }

    std::vector<int> chances;
    for (const GachaLevelInfoData* row : *rowsOfLevel | std::views::take(GRADE_COUNT)) {
        chances.push_back(row->Chance);
    }
    const int index = Common::GetIndexOfChances(chances);
    // Indexes start at 0 and grades at 1, so index 2 gives grade 3.
    return index >= 0 ? std::optional(index + 1) : std::nullopt;
}

}  // namespace ember::Draws
