/*
 * Sets the player's blue gems before each draw, so that repeated calls do not run short, and lets
 * the game's own draw rules make the results.
 */
#include "benchmarks/summon/LargestSummon.h"

#include <optional>

#include "player/PlayerState.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/summons/GachaDrawRules.h"
#include "tables/GameVariables.h"

namespace ember {

std::vector<SummonData> DrawLargestSummon(PlayerState& player, SummonType type) {
    player.Items().SetItem(GameVariables::BlueGemItemId, LARGEST_SUMMON_PRICE);
    // Gacha needs these two arguments, but nothing here reads them afterwards.
    int costId = 0;
    int costAmount = 0;
    std::optional<GachaBatch> batch =
        player.GachaDraws().Gacha(type, LARGEST_SUMMON, LogSourceType::doll_summon, costId, costAmount);
    return batch ? std::move(batch->results) : std::vector<SummonData>{};
}

}  // namespace ember
