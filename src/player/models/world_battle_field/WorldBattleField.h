#pragma once

#include <memory>
#include <optional>

#include "sdk/cloud/world_battle_field/WorldBattleFieldRecords.h"

namespace ember::Player {

/// The world battle field: the battle field's monsters fought by the players of a group of servers, with
/// rankings across those servers. The fight under way shares the battle field's state.
class WorldBattleField {
public:
    class WorldBattleFieldMonsterCache;

    /// Whether the fight under way is on the world battle field.
    static bool IsWorldBattleField();
    /// The monster of the fight being entered; none outside a world battle field fight.
    static std::shared_ptr<WorldBattleFieldMonsterCache> CurrentMonsterCache();
};

/// A monster of the world battle field with its ranking.
class WorldBattleField::WorldBattleFieldMonsterCache {
public:
    std::optional<vantel::WorldBattleFieldRankingDto> rankingData;

    /// A boss ranks shock troops instead of characters.
    bool IsBoss() const;
};

}  // namespace ember::Player
