#pragma once

#include "tables/shared/BattleFieldRows.h"
#include "tables/shared/SharedTable.h"

namespace ember {

enum class LabyrinthRankingType {
    Coin = 0,
    Attacker = 1,
    Defender = 2
};

/// The season's reward table of that ranking, top range first.
const vantel::Table<vantel::RewardByRankData>& RewardTableOf(LabyrinthRankingType type);

}  // namespace ember
