#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Signal.h"
#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "engine/base/TimeSpan.h"
#include "sdk/cloud/battle_field/BattleFieldRecords.h"
#include "tables/shared/BattleFieldRows.h"

namespace ember {
struct MonsterInfoData;
}

namespace ember::Player {

/// How many monsters a region of the map holds, and whether a boss is among them.
struct BattleFieldViewData {
    int count = 0;
    bool isBoss = false;

    BattleFieldViewData() = default;
    BattleFieldViewData(int count, bool isBoss) : count(count), isBoss(isBoss) {}
};

/// The server's battle field: monsters that stay a while in four regions, fought within the day's entries and
/// seconds, each with a ranking, and the regions' flags. The server keeps all of it; this keeps its last
/// answers joined with their table rows, and the state of the fight under way, which the world battle field
/// shares.
class BattleField {
public:
    class StatusCache;
    class BattleFieldMonsterCache;
    class FlagRegionStatusCache;
    class FlagUserStatusCache;

    using MonsterList = std::vector<std::shared_ptr<BattleFieldMonsterCache>>;

    // The settings, read from the shared tables at each call.
    static bool IsfixedMonsterLevel();
    static double BattleFieldHPRate();
    static double BattleFieldDamagerRate();
    static double BattleFieldDotRate();
    static double StartIncreasingWave();
    static bool EnableFlag();
    static float PauseSeconds();
    /// Both ends count; the event's two times are compared as they are written.
    static bool IsBattleFieldEventOnDuration();
    /// The event's reward table while the event runs.
    static const std::vector<vantel::BattleFieldRewardData>& BattleFieldRewardData();

    static inline Resettable<std::shared_ptr<StatusCache>> LastStatusCache;
    static inline Resettable<int> CurrentRegion;
    /// The monster of the fight being entered.
    static inline Resettable<std::shared_ptr<BattleFieldMonsterCache>> CurrentMonsterCache;
    static inline Resettable<bool> IsBattleField;
    static inline Resettable<bool> IsStop;
    static inline Resettable<float> LastTimeScale;
    /// The player's own rank last shown during a fight; -1 at a start, so that the first rank is a change.
    static inline Resettable<int> LastRanking;
    /// Seconds of play after which the fight ends by itself.
    static inline Resettable<int> ReservationEndTime;
    static inline Resettable<bool> IsBattleFieldFlag;
    /// A score frozen by a surrender; above 0 it stands for the fight's own.
    static inline Resettable<double> Score;

    /// The region last loaded, in the server's order, and the same by `Id`.
    static inline Resettable<MonsterList> ListBattleFieldMonsters;
    static inline Resettable<OrderedMap<int, std::shared_ptr<BattleFieldMonsterCache>>>
        MapBattleFieldMonstersById;
    /// The player's past fights, one a record.
    static inline Resettable<MonsterList> ListBattleFieldRecordMonsters;
    /// By region; a region that a later answer leaves out keeps its count.
    static inline Resettable<OrderedMap<int, BattleFieldViewData>> MapBattleFieldMonsterCount;
    static inline Resettable<OrderedMap<int, std::shared_ptr<FlagRegionStatusCache>>>
        MapBattleFieldFlagStatusById;
    static inline Resettable<std::shared_ptr<FlagUserStatusCache>> FlagMyStatusCache;
    /// The last flag fight that the server started.
    static inline Resettable<vantel::BattleFieldFlagBattleStatusDto> BattleFieldFlagBattleStatus;

    /// At login, with the battle field's part of the load: new status and flag caches.
    static void Init(std::optional<vantel::ResponseGetBattleFieldStatus> res);

    static void UpdateBattleFieldCache(const vantel::ResponseGetBattleFieldRegionDetail& res);
    static void UpdateBattleFieldRecordCache(const vantel::ResponseGetBattleFieldRecord& res);
    static void UpdateBattleFieldFlagStatusCache(const vantel::ResponseGetBattleFieldFlagDetailAll& res);

    static Task<vantel::ResponseGetBattleFieldStatus> AsyncGetBattleFieldStatus();
    static Task<vantel::ResponseGetBattleFieldRegionDetail> AsyncGetBattleFieldDetail(int region);
    /// The region's monsters with their rankings; a monster that no ranking names has left the map.
    static Task<vantel::ResponseGetBattleFieldRegionDetail> GetRegionDetailAndMonsterRankings(int region);
    /// Under the loading cover; remembers the region once it is loaded.
    static Task<bool> TryOpenBattleFieldAsync(int region,
                                              std::shared_ptr<BattleFieldMonsterCache> monsterCache);
    static Task<vantel::ResponseGetBattleFieldMonsterDetail> AsyncGetBattleFieldMonsterDetail(
        int battlefieldId);
    static Task<vantel::ResponseGetBattleFieldAllDetail> AsyncGetBattleFieldAllDetail();
    static Task<vantel::ResponseGetBattleFieldStatus> AsyncBattleFieldBattleStart(int battlefieldId);
    /// A refusal abandons the fight and goes back to the adventure.
    static Task<vantel::ResponseBase> AsyncBattleFieldBattleCheck(int battlefieldId);
    static Task<vantel::ResponseGetBattleFieldStatus> AsyncBattleFieldBattleFinish(int battlefieldId,
                                                                                   double score,
                                                                                   int consumedSeconds);
    /// Whether a finish's answer counts the monster as fought: the server keeps only a score above an
    /// attempt's, after its own bounds, so the score sent may say more than it kept. Both fields ask this.
    static bool IsFought(double updatedScore);
    static Task<vantel::ResponseGetBattleFieldRank> AsyncGetBattleFieldRank(std::vector<int> battlefieldIds);
    static Task<vantel::ResponseGetBattleFieldRank> AsyncGetBattleFieldShockTroopRank(
        std::vector<int> battlefieldIds);
    static Task<vantel::BattleFieldRankingDto> AsyncGetBattleFieldShockTroopMemberRank(int battlefieldId,
                                                                                       int shockTroopId);
    static Task<vantel::ResponseGetBattleFieldRecord> AsyncGetBattleFieldRecord();
    static Task<vantel::ResponseGetBattleFieldFlagDetailAll> AsyncGetBattleFieldFlagDetailAll();
    static Task<vantel::ResponseGetBattleFieldFlagDetail> AsyncGetBattleFieldFlagDetail(int region);
    static Task<vantel::BattleFieldFlagBattleStatusDto> AsyncBattleFieldFlagBattleStart(int region);
    static Task<vantel::ResponseBase> AsyncBattleFieldFlagBattleFinish(std::string recordUuid,
                                                                       std::string currentHpRatio,
                                                                       std::string attackerHpRatio);
    static Task<vantel::ResponseBase> AsyncBattleFieldFlagCancel();
    static Task<vantel::ResponseGetFlagBattleRecord> AsyncGetBattleFieldFlagBattleRecord(int region,
                                                                                         int count, int page);
    static Task<vantel::ResponseGetBattleFieldFlagDetail> AsyncBattleFieldFlagDefenseOrder();

    /// The player's attacker state and order time from a flag answer, when the player has an attacker state.
    static void RefreshFlagAttacker(const vantel::ResponseGetBattleFieldFlagDetail& res);
};

/// The player's battle field day as the server last told it. Times are KST.
class BattleField::StatusCache {
public:
    bool ShouldShowJoinRedDot = true;

    void UpdateStatus(std::optional<vantel::ResponseGetBattleFieldStatus> status);

    bool CanOpenUi() const { return lastStatus.has_value(); }
    DateTime NextResetTime() const;
    TimeSpan LeftTimeUntilReset() const;
    DateTime CalculateStartTime() const;
    TimeSpan LeftTimeUntilCalculate() const;
    /// The settlement before the reset: its start excluded, the reset included.
    bool IsCalculate() const;
    int LeftCount() const;
    int MaxCount() const;
    int MaxSeconds() const;
    int DailyPlayableSeconds() const;
    /// Always of `LastStatusCache`: a pass raises the day's maximum above the table's limit.
    bool HasBattlePass() const;
    /// The day's seconds less 10 for every entry left beyond the first, never below 0.
    int GetCorrectionDailyPlayableSeconds() const;
    /// The same for any day's status; 0 without one. The world battle field's day counts alike.
    static int CorrectionOf(const vantel::BattleFieldStatusDto* status);
    bool CheckEnterCount() const;
    bool CheckEnterTime() const;

private:
    const vantel::BattleFieldStatusDto* UserStatus() const;

    std::optional<vantel::ResponseGetBattleFieldStatus> lastStatus;
};

/// A monster as the server sent it, joined with its table rows. Times are KST.
class BattleField::BattleFieldMonsterCache {
public:
    vantel::BattleFieldMonsterData data;
    vantel::BattleFieldMonsterDto regionMonsterData;
    vantel::BattleFieldMonsterAttribute attributeData;
    vantel::BattleFieldMonsterDeleteTimeData monsterDeleteTimeData;
    std::optional<vantel::BattleFieldRankingDto> rankingData;
    const MonsterInfoData* monsterInfoData = nullptr;
    std::optional<vantel::BattleFieldRecordDto> recordData;
    Signal<> OnChangeRankingData;

    BattleFieldMonsterCache(vantel::BattleFieldMonsterData data,
                            vantel::BattleFieldMonsterDto regionMonsterData,
                            vantel::BattleFieldMonsterAttribute attributeData,
                            vantel::BattleFieldMonsterDeleteTimeData monsterDeleteTimeData,
                            std::optional<vantel::BattleFieldRecordDto> recordData);
    /// With the rows that the server monster's numbers name, clamped into their tables.
    static std::shared_ptr<BattleFieldMonsterCache> Of(const vantel::BattleFieldMonsterDto& monster,
                                                       std::optional<vantel::BattleFieldRecordDto> record);

    int Id() const { return regionMonsterData.id; }
    int RegionId() const { return regionMonsterData.region; }
    int MonsterId() const { return regionMonsterData.monsterId; }
    int RealMonsterId() const { return data.monsterId; }
    int Position() const { return regionMonsterData.position; }
    const std::string& PrefabName() const { return data.prefabName; }
    const std::string& ResName() const;
    int RewardGroupId() const { return regionMonsterData.rewardGroupId; }
    int Level() const { return regionMonsterData.level; }
    const std::optional<vantel::BattleFieldRankingDto>& RankingData() const { return rankingData; }
    bool HasAttacked() const { return regionMonsterData.hasAttacked; }
    std::string Name() const;
    std::string NameWithLevel() const;
    std::string AttributeName() const;
    vantel::BattleFieldAttributeType AttributeType() const { return attributeData.attributeType; }
    std::string MonsterDeleteTimeText() const;
    bool IsBoss() const { return data.grade == vantel::BattleFieldMonsterDto::BOSS_GRADE; }
    double Param0() const { return attributeData.param0; }
    double Param1() const { return attributeData.param1; }
    DateTime DisappearedTime() const;
    /// Until it can no longer be entered, some seconds before it leaves.
    TimeSpan LeftTimeUntilDisappeared() const;
    TimeSpan LeftTimeUntilRealDisappeared() const;
    bool IsSurvival() const { return LeftTimeUntilDisappeared() > TimeSpan::Zero(); }
    bool IsRealSurvival() const { return LeftTimeUntilRealDisappeared() > TimeSpan::Zero(); }
    DateTime RecordCreatedTime() const;
    int RecordRanking() const { return recordData ? recordData->rank : -1; }
    DateTime NextCanTryTime() const;
    TimeSpan LeftTimeNextCanTry() const;
    bool CanTry() const { return LeftTimeNextCanTry().TotalSeconds() < 1.0; }

    double GetHpMultiply() const;
    double GetAtkMultiply() const;
    bool GetIsImmune() const { return AttributeType() == vantel::BattleFieldAttributeType::Immunity; }
    void UpdateHasAttacked(bool hasAttacked) { regionMonsterData.hasAttacked = hasAttacked; }
    void UpdateRankingData(std::optional<vantel::BattleFieldRankingDto> ranking);
    /// The first test that fails decides, and shows its notice when `isNotice`; a monster that has left asks
    /// for its detail to close.
    bool CheckIsAttackableWithToast(bool& needCloseMonsterDetail, bool isNotice) const;

protected:
    /// What the day still allows, which each battle field counts in its own status.
    struct DayAllowance {
        bool hasEntries = false;
        bool hasSeconds = false;
        bool hasBattlePass = false;
    };

    bool CheckIsAttackableWithToast(bool& needCloseMonsterDetail, bool isNotice, DayAllowance day) const;
};

/// Which shock troop holds a region's flag.
class BattleField::FlagRegionStatusCache {
public:
    explicit FlagRegionStatusCache(vantel::BattleFieldFlagStatus flagStatus)
        : flagStatus(std::move(flagStatus)) {}

    int Region() const { return flagStatus.region; }
    bool CanFlag() const { return true; }
    bool hasShockTroop() const;
    const std::optional<vantel::BattleFieldFlagShockTroopDto>& ShockTroopInfo() const {
        return flagStatus.shockTroopInfo;
    }
    int ShockTroopId() const;
    std::string ShockTroopName() const;
    int LanguageDivisionId() const;
    std::optional<std::vector<vantel::ShockTroopMarkUnitDto>> ShockTroopMarks() const;
    /// Held by the player's own troop.
    bool IsMyFlag() const;

private:
    vantel::BattleFieldFlagStatus flagStatus;
};

/// The player's own flag defence and attack. The field members read through the user status: ask them
/// after `HasData`, `HasDefenderData` or `HasAttackerData`. Times are KST; a missing one is now.
class BattleField::FlagUserStatusCache {
public:
    FlagUserStatusCache() = default;
    explicit FlagUserStatusCache(std::optional<vantel::BattleFieldFlagUserStatusDto> userStatus)
        : userStatus(std::move(userStatus)) {}

    bool HasData() const { return userStatus.has_value(); }
    bool HasDefenderData() const;
    bool HasAttackerData() const { return userStatus && userStatus->attackerStatus; }
    const vantel::BattleFieldFlagDefenderStatusDto& DefenderStatus() const {
        return *userStatus->defenderStatus;
    }
    const vantel::BattleFieldFlagAttackerStatusDto& AttackerStatus() const {
        return *userStatus->attackerStatus;
    }

    int BattlefieldFlagDefenderId() const { return DefenderStatus().battlefieldFlagDefenderId; }
    int DefenderCharacterId() const { return DefenderStatus().defenderCharacterId; }
    bool IsWaitRevival() const { return DefenderStatus().isWaitRevival; }
    int ActiveBattleCount() const { return DefenderStatus().activeBattleCount; }
    int DefenderDebuffCount() const { return DefenderStatus().defenderDebuffCount; }
    int DefenseOrder() const { return DefenderStatus().defenseOrder; }
    float CurrentHpRatio() const { return DefenderStatus().currentHpRatio; }
    int Region() const { return DefenderStatus().region; }
    DateTime BirthTime() const;
    TimeSpan LeftTimeUntilBirth() const;
    DateTime DefenderDebuffDecreaseTime() const;
    TimeSpan LeftTimeUntilDefenderDebuffDecreas() const;

    int AttackerCharacterId() const { return AttackerStatus().attackerCharacterId; }
    int AttackerDebuffCount() const { return AttackerStatus().attackerDebuffCount; }
    bool CanAttack() const { return AttackerStatus().canAttack; }
    bool IsInRest() const { return AttackerStatus().isInRest; }
    DateTime NextAttackPossibleTime() const;
    TimeSpan LeftTimeUntilAttackPossible() const;
    /// Whether the server named when the attacker may attack again. An attacker held back for want of a troop
    /// or an open field has no such time, and nothing to count down.
    bool NamesAttackWait() const;
    DateTime AttackerDebuffDecreaseTime() const;
    TimeSpan LeftTimeUntilAttackerDebuffDecreas() const;
    DateTime RestEndTime() const;
    TimeSpan LeftTimeUntilResEnd() const;

    DateTime LastIncreasingOrderTime() const;
    static int IncreasingDefenseOrderCoolDownSecond();
    /// What is left of the cool-down before the defence order can be raised again.
    TimeSpan LeftTimeUntilLastIncreasingOrder() const;

    void UpdateFlagMyStatus(std::optional<vantel::BattleFieldFlagUserStatusDto> status) {
        userStatus = std::move(status);
    }
    void UpdateFlagAttackerStatus(std::optional<vantel::BattleFieldFlagAttackerStatusDto> attackerStatus);
    void UpdateLastIncreasingOrderTime(std::string time);

private:
    const std::string* AttackerTime(std::string vantel::BattleFieldFlagAttackerStatusDto::* time) const;

    std::optional<vantel::BattleFieldFlagUserStatusDto> userStatus;
};

}  // namespace ember::Player
