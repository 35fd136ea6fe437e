#pragma once

#include <set>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "player/records/OrdealDungeonResetType.h"
#include "player/rules/Rules.h"
#include "tables/types/LogSourceType.h"
#include "tables/types/StatType.h"

namespace ember {

NAMED_ENUM(CanAddOrdealDungeonBuffErrorType,
    NONE = 0,
    NOT_ENOUGH_LEVEL = 1,
    NOT_ENOUGH_COST = 2,
    TABLE_ERROR = 3,
    UNKOWN_ERROR = 4);

struct StageInfoData;

/// The climb of the ordeal dungeon, one stage at a time: the last and the best stage cleared, the clears of
/// all climbs, the buffs that those clears open for purchase, the resets of the climb, and the skip of the
/// stages far enough below the best. Only the normal difficulty exists.
class OrdealDungeonRules : public Rules {
public:
    using Rules::Rules;

    int64_t GetLastOrdealStageId(int difficulty) const;
    int64_t GetBestOrdealStageId(int difficulty) const;

    /// The last stage itself once the tower is complete; 0 when there is none.
    int64_t GetNextOrdealStageId(int difficulty) const;

    /// Books a cleared stage; only the one after the last counts.
    void SetLastOrdealStageId(int64_t stageId);

    /// Starts the climb again; the best stage, the clears and the buffs stay.
    void InitOrdealStageAll(OrdealDungeonResetType resetType);
    void InitOrdealStageId(int difficulty, OrdealDungeonResetType resetType);
    void SetOrdealDungeonResetTime(std::string time);
    /// Whether the climb starts afresh on this month's first visit: the character is older than the month,
    /// and no monthly reset was made in it. The time of the last one counts too, since a reset with nothing
    /// cleared logs no floor.
    bool IsMonthlyResetDue(DateTime characterCreated) const;
    /// Stores the time of the reset and starts the climb again.
    void ResetMonthly();
    void AddOrdealDungeonLog(OrdealDungeonResetType resetType, int floor);

    int GetOrdealDungeonAccClearCount() const;
    int64_t GetOrdealDungeonBuffId() const;
    double GetOrdealDungeonBuffStatValue(StatType type) const;
    void UpdateOrdealDungeonBuffStat();

    bool CanAddOrdealDungeonBuff(int64_t id, CanAddOrdealDungeonBuffErrorType& errorType) const;

    /// How many levels one purchase can take from the bought level; at least the next one, for its price.
    bool CanAddOrdealDungeonBuffAll(int64_t id, std::vector<int64_t>& nextIds, Decimal& totalValue) const;
    /// Buys the level after the one bought, and says which it is.
    bool AddNextOrdealDungeonBuff(int64_t& nextId, CanAddOrdealDungeonBuffErrorType& errorType);
    /// Refused without a word (error `NONE`) while the price of that level awaits the backend's answer.
    bool AddOrdealDungeonBuff(int64_t nextId, CanAddOrdealDungeonBuffErrorType& errorType);
    void ShowAddOrdealDungeonBuffErrorNotice(int64_t id, CanAddOrdealDungeonBuffErrorType errorType);

    bool CanSkipOrdealDungeon(int difficulty, std::vector<int64_t>& skipStageIdList) const;
    bool SkipOrdealDungeon(int difficulty, OrderedMap<int64_t, Decimal>& totalDropItemMap);

private:
    /// The buff, once its price is paid.
    void TakeBuff(int64_t id);

    /// Levels whose price the backend has not answered yet: a second tap meanwhile would pay again.
    std::set<int64_t> buffsAwaitingPayment;

    // A snapshot books its gains and costs under no source, and keeps no log of its resets.
    LogSourceType ItemSource() const {
        return services.IsSnapshot() ? LogSourceType::none : LogSourceType::ordeal_dungeon;
    }
    bool LogsResets() const { return !services.IsSnapshot(); }

    int64_t* LastStageField(int difficulty) const;
    const StageInfoData* LastStageOf(int difficulty) const;
};

}  // namespace ember
