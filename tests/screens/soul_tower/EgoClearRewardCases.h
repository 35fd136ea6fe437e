#pragma once

#include <vector>

#include "tables/ports/SharedData.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {

/// A highest cleared level, and the clear reward of the level to challenge after it: past the last level, the
/// last one's.
struct EgoClearRewardCase {
    int maxClearLevel;
    int shownAmount;
};

/// Over the shipped levels, whose clear rewards rise from level to level.
inline std::vector<EgoClearRewardCase> EgoClearRewardCases() {
    const auto& levels = SharedData().egoDungeonData;
    const int last = static_cast<int>(levels.size()) - 1;
    const auto amountOf = [&](int row) { return levels[static_cast<size_t>(row)].clearRewardAmount; };
    return {{0, amountOf(0)},
            {1, amountOf(1)},
            {3, amountOf(3)},
            {last, amountOf(last)},
            {last + 1, amountOf(last)}};
}

}  // namespace ember
