#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "engine/base/TimeSpan.h"
#include "player/models/battle_field/BattleField.h"
#include "sdk/cloud/world_battle_field/WorldBattleFieldRecords.h"

namespace ember::Player {

/// How many monsters a world region holds, and whether a boss is among them.
using WorldBattleFieldViewData = BattleFieldViewData;

/// The world battle field: for a season the server groups several game servers, whose players fight the same
/// monsters of four regions within the day's entries and seconds, for rankings across the group, and hold the
/// group's flags by shock troop. The server keeps all of it; this keeps its last answers joined with their
/// table rows. The fight under way shares the battle field's state (`IsStop`, `LastRanking`,
/// `ReservationEndTime`).
class WorldBattleField {
public:
    class StatusCache;
    class WorldBattleFieldMonsterCache;
    using FlagRegionStatusCache = BattleField::FlagRegionStatusCache;
    using FlagUserStatusCache = BattleField::FlagUserStatusCache;
    using MonsterList = std::vector<std::shared_ptr<WorldBattleFieldMonsterCache>>;

    // The settings, read from the shared tables at each call.
    static bool EnableFlag();
    /// Both ends count; the event's two times are compared as they are written.
    static bool IsBattleFieldEventOnDuration();
    /// The battle field's reward table, or its event table while the world's event runs.
    static const std::vector<vantel::BattleFieldRewardData>& BattleFieldRewardData();
    /// This week's opening in KST, counted from today: on the opening day it is today's, also once past.
    /// None when the table's day or time is not one.
    static std::optional<DateTime> GetOpenDateTime();

    static inline Resettable<std::shared_ptr<StatusCache>> LastStatusCache;
    /// The region last loaded, in the server's order, and the same by `Id`.
    static inline Resettable<MonsterList> ListBattleFieldMonsters;
    static inline Resettable<OrderedMap<int, std::shared_ptr<WorldBattleFieldMonsterCache>>>
        MapBattleFieldMonstersById;
    /// The player's past fights, one a record.
    static inline Resettable<MonsterList> ListBattleFieldRecordMonsters;
    /// By region; a region that a later answer leaves out keeps its count.
    static inline Resettable<OrderedMap<int, WorldBattleFieldViewData>> MapBattleFieldMonsterCount;
    static inline Resettable<OrderedMap<int, std::shared_ptr<FlagRegionStatusCache>>>
        MapBattleFieldFlagStatusById;
    static inline Resettable<std::shared_ptr<FlagUserStatusCache>> FlagMyStatusCache;
    /// The last flag fight that the server started.
    static inline Resettable<vantel::BattleFieldFlagBattleStatusDto> BattleFieldFlagBattleStatus;
    static inline Resettable<int> CurrentRegion;
    /// The monster of the fight being entered.
    static inline Resettable<std::shared_ptr<WorldBattleFieldMonsterCache>> CurrentMonsterCache;
    static inline Resettable<bool> IsWorldBattleField;
    static inline Resettable<bool> IsWorldBattleFieldFlag;

    /// At login, with the world battle field's part of the load: new status and flag caches.
    static void Init(std::optional<vantel::ResponseGetWorldBattleFieldStatus> status);
    /// The status cache, made empty when the login brought none.
    static StatusCache& Status();

    static void UpdateBattleFieldCache(const vantel::ResponseGetWorldBattleFieldRegionDetail& detail);
    static void UpdateWorldBattleFieldRecordCache(const vantel::ResponseGetWorldBattleFieldRecord& records);
    static void UpdateBattleFieldFlagStatusCache(const vantel::ResponseGetBattleFieldFlagDetailAll& flagData);

    static Task<vantel::ResponseGetWorldBattleFieldStatus> AsyncGetWorldBattleFieldStatus();
    static Task<vantel::ResponseGetWorldBattleFieldRegionDetail> AsyncGetWorldBattleFieldDetail(int groupId,
                                                                                                int region);
    /// The region's monsters with their rankings; a monster that no ranking names has left the map.
    static Task<vantel::ResponseGetWorldBattleFieldRegionDetail> GetRegionDetailAndMonsterRankings(
        int groupId, int region);
    /// Under the loading cover; remembers the region once it is loaded.
    static Task<bool> TryOpenWorldBattleFieldAsync(
        int groupId, int region, std::shared_ptr<WorldBattleFieldMonsterCache> monsterCache);
    static Task<vantel::ResponseGetWorldBattleFieldAllDetail> AsyncGetWorldBattleFieldAllDetail(int groupId);
    static Task<vantel::ResponseGetWorldBattleFieldStatus> AsyncWorldBattleFieldBattleStart(
        int worldBattlefieldId);
    /// A refusal abandons the fight and goes back to the adventure.
    static Task<vantel::ResponseBase> AsyncWorldBattleFieldBattleCheck(int worldBattlefieldId);
    static Task<vantel::ResponseGetWorldBattleFieldStatus> AsyncWorldBattleFieldBattleFinish(
        int worldBattlefieldId, double score, int consumedSeconds);
    static Task<vantel::ResponseGetWorldBattleFieldRank> AsyncGetWorldBattleFieldRank(
        std::vector<int> worldBattlefieldIds);
    static Task<vantel::ResponseGetWorldBattleFieldRank> AsyncGetWorldBattleFieldShockTroopRank(
        std::vector<int> worldBattlefieldIds);
    static Task<vantel::WorldBattleFieldRankingDto> AsyncGetWorldBattleFieldShockTroopMemberRank(
        int worldBattlefieldId, int shockTroopId);
    static Task<vantel::WorldBattleFieldRankingDto> AsyncGetGroupShockTroopWorldBattleFieldRank(int start,
                                                                                                int stop,
                                                                                                int groupId);
    static Task<vantel::WorldBattleFieldRankingDto> AsyncGetGroupShockTroopMemberWorldBattleFieldRank(
        int start, int stop, int shockTroopId, int groupId);
    static Task<vantel::WorldBattleFieldRankingDto> AsyncGetGroupCharacterWorldBattleFieldRank(int start,
                                                                                               int stop,
                                                                                               int groupId);
    static Task<vantel::WorldBattleFieldRankingDto> AsyncGetGroupServerWorldBattleFieldRank(int start,
                                                                                            int stop,
                                                                                            int groupId);
    static Task<vantel::WorldBattleFieldRankingDto> AsyncGetServerCharacterWorldBattleFieldRank(int start,
                                                                                                int stop,
                                                                                                int serverId,
                                                                                                int groupId);
    /// Shows what the season granted, then asks for the status again.
    static Task<vantel::ResponseBase> AsyncWorldBattleFieldRewardReceive();
    static Task<vantel::ResponseGetWorldBattleFieldRecord> AsyncGetWorldBattleFieldRecord();
    static Task<vantel::ResponseGetBattleFieldFlagDetailAll> AsyncGetWorldBattleFieldFlagDetailAll(
        int groupId);
    static Task<vantel::ResponseGetBattleFieldFlagDetail> AsyncGetWorldBattleFieldFlagDetail(int groupId,
                                                                                             int region);
    static Task<vantel::BattleFieldFlagBattleStatusDto> AsyncWorldBattleFieldFlagBattleStart(int groupId,
                                                                                             int region);
    static Task<vantel::ResponseBase> AsyncWorldBattleFieldFlagBattleFinish(std::string recordUuid,
                                                                            std::string currentHpRatio,
                                                                            std::string attackerHpRatio);
    static Task<vantel::ResponseBase> AsyncWorldBattleFieldFlagCancel();
    static Task<vantel::WorldBattleFieldRankingDto> AsyncGetWorldBattleFieldFlagAttackerRank(int start,
                                                                                             int stop,
                                                                                             int groupId);
    static Task<vantel::WorldBattleFieldRankingDto> AsyncGetWorldBattleFieldFlagDefenderRank(int start,
                                                                                             int stop,
                                                                                             int groupId);
    static Task<vantel::ResponseGetFlagBattleRecord> AsyncGetWorldBattleFieldFlagBattleRecord(int region,
                                                                                              int count,
                                                                                              int page);
    static Task<vantel::ResponseGetBattleFieldFlagDetail> AsyncWorldBattleFieldFlagDefenseOrder(int groupId);

private:
    /// The player's attacker state and order time from a flag answer, when the player has an attacker state.
    static void RefreshFlagAttacker(const vantel::ResponseGetBattleFieldFlagDetail& res);
};

/// The player's season and day as the server last told it. Times are KST.
class WorldBattleField::StatusCache {
public:
    bool ShouldShowJoinRedDot = true;

    void UpdateStatus(std::optional<vantel::ResponseGetWorldBattleFieldStatus> status);

    bool CanOpenUi() const { return lastStatus.has_value(); }
    bool CanReceiveReward() const { return lastStatus && lastStatus->canReceiveReward; }
    /// -1 without a season.
    int GroupId() const;
    std::vector<int> GroupServers() const;
    DateTime SeasonStartTime() const;
    DateTime SeasonEndTime() const;
    /// Negative once the season has ended.
    TimeSpan LeftTimeUntilReset() const;
    /// The season is not running: it has not begun, or it has ended.
    bool IsCalculate() const;
    int LeftCount() const;
    int MaxCount() const;
    int MaxSeconds() const;
    int DailyPlayableSeconds() const;
    /// Always of `LastStatusCache`: a pass raises the day's maximum above the battle field's limit.
    bool HasBattlePass() const;
    /// The day's seconds less 10 for every entry left beyond the first, never below 0.
    int GetCorrectionDailyPlayableSeconds() const;
    bool CheckEnterCount() const { return LeftCount() > 0; }
    bool CheckEnterTime() const { return DailyPlayableSeconds() > 0; }

private:
    const vantel::WorldBattleFieldStatusDto* UserStatus() const;
    const vantel::WorldBattleFieldSeasonStatusDto* Season() const;

    std::optional<vantel::ResponseGetWorldBattleFieldStatus> lastStatus;
};

/// A world monster as the server sent it, joined with its table rows: a battle field monster with the world's
/// own ranking and record, which stand in for the battle field's of the same names.
class WorldBattleField::WorldBattleFieldMonsterCache : public BattleField::BattleFieldMonsterCache {
public:
    std::optional<vantel::WorldBattleFieldRankingDto> rankingData;
    std::optional<vantel::WorldBattleFieldRecordDto> recordData;

    /// With the world's rows that the server monster's numbers name, clamped into their tables.
    static std::shared_ptr<WorldBattleFieldMonsterCache> Of(
        const vantel::WorldBattleFieldMonsterDto& monster,
        std::optional<vantel::WorldBattleFieldRecordDto> record);

    WorldBattleFieldMonsterCache(vantel::BattleFieldMonsterData data,
                                 const vantel::WorldBattleFieldMonsterDto& monster,
                                 vantel::BattleFieldMonsterAttribute attributeData,
                                 vantel::BattleFieldMonsterDeleteTimeData monsterDeleteTimeData,
                                 std::optional<vantel::WorldBattleFieldRecordDto> recordData);

    const std::optional<vantel::WorldBattleFieldRankingDto>& RankingData() const { return rankingData; }
    DateTime RecordCreatedTime() const;
    int RecordRanking() const { return recordData ? recordData->rank : -1; }
    void UpdateRankingData(std::optional<vantel::WorldBattleFieldRankingDto> ranking);
    /// As the battle field's, over the world battle field's day.
    bool CheckIsAttackableWithToast(bool& needCloseMonsterDetail, bool isNotice) const;
};

}  // namespace ember::Player
