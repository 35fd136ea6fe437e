#pragma once

#include <memory>

#include "player/models/battle_field/BattleFieldFight.h"

namespace ember::vantel {
struct BattleFieldFlagBattleStatusDto;
}

// How the battle field and the world battle field hand a fight what it reads of them, each from its own
// caches.

namespace ember {

/// The monster in play, or none.
template <class Monster>
BattleFieldMonsterCache FightMonsterOf(const std::shared_ptr<Monster>& monster) {
    if (!monster) {
        return {};
    }
    return {.AttributeType = static_cast<BattleFieldMonsterCache::Attribute>(monster->AttributeType()),
            .Param0 = monster->Param0(),
            .RegionId = monster->RegionId(),
            .IsBoss = monster->IsBoss()};
}

/// The flag fight's debuffs and the defender's hit points; a fight with no record yet starts at full.
BattleFieldFlagBattleStatus FightFlagBattleOf(const vantel::BattleFieldFlagBattleStatusDto& started);

/// Which of the map's regions hold the player's own flag.
template <class Flags>
void SetFightFlags(const Flags& flags, BattleFieldFight& fight) {
    for (const auto& [region, flag] : flags) {
        fight.MapBattleFieldFlagStatusById[region] = {.IsMyFlag = flag->IsMyFlag()};
    }
}

}  // namespace ember
