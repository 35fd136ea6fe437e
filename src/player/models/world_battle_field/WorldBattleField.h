#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/TimeSpan.h"
#include "sdk/cloud/world_battle_field/WorldBattleFieldRecords.h"

namespace ember::Player {

/// The world battle field: the battle field's monsters fought by the players of a group of servers, with
/// rankings across those servers. The fight under way shares the battle field's state.
class WorldBattleField {
public:
    class WorldBattleFieldMonsterCache;
    class StatusCache;

    /// Loads the player's world battle field day and season into `LastStatusCache`.
    static Task<> AsyncGetWorldBattleFieldStatus();
    static const StatusCache& LastStatusCache();
    /// Claims the season's reward, shows it and loads the status again.
    static Task<> AsyncWorldBattleFieldRewardReceive();

    /// Whether the fight under way is on the world battle field.
    static bool IsWorldBattleField();
    /// The monster of the fight being entered; none outside a world battle field fight.
    static std::shared_ptr<WorldBattleFieldMonsterCache> CurrentMonsterCache();
};

/// The player's world battle field day and season as the server last told it.
class WorldBattleField::StatusCache {
public:
    bool CanOpenUi() const;
    bool IsCalculate() const;
    bool CanReceiveReward() const;
    int LeftCount() const;
    int MaxCount() const;
    int DailyPlayableSeconds() const;
    /// Below 0: the player's server is in no group.
    int GroupId() const;
    const std::vector<int>& GroupServers() const;
    /// Until the season's end; negative once it has passed.
    TimeSpan LeftTimeUntilReset() const;
};

/// A monster of the world battle field with its ranking.
class WorldBattleField::WorldBattleFieldMonsterCache {
public:
    std::optional<vantel::WorldBattleFieldRankingDto> rankingData;

    /// A boss ranks shock troops instead of characters.
    bool IsBoss() const;
};

}  // namespace ember::Player
