/*
 * Picks the reward table of a ranking from the shared static data and returns a reference into it.
 */
#include "screens/labyrinth/LabyrinthRankingType.h"

#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {

const vantel::Table<vantel::RewardByRankData>& RewardTableOf(LabyrinthRankingType type) {
    const vantel::SharedStaticDataWrapper& data = SharedData();
    switch (type) {
        case LabyrinthRankingType::Attacker:
            return data.demonTownLabyrinthRewardByAttackRankData;
        case LabyrinthRankingType::Defender:
            return data.demonTownLabyrinthRewardByDefenseRankData;
        case LabyrinthRankingType::Coin:
            // Coin leaves the switch for the return below, which also gives a value outside the
            // enum a table.
            break;
    }
    return data.demonTownLabyrinthRewardByCoinRankData;
}

}  // namespace ember
