#pragma once

#include <vector>

#include "engine/base/Decimal.h"
#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "player/rules/Rules.h"
#include "tables/types/LogSourceType.h"
#include "tables/values/StatData.h"

namespace ember {

struct RelicInfoData;
struct UserRelicData;

NAMED_ENUM(LevelUpRelicErrorType,
    NONE = 0,
    NOT_ENOUGH_COST = 1,
    MAX_LEVEL = 2,
    TABLE_ERROR = 3,
    NOT_ACTIVATE = 4,
    UNKNOWN = 5,
);

NAMED_ENUM(ResetRelicErrorType,
    NONE = 0,
    DONT_HAVE_RELIC_FOR_RESET = 1,
    DONT_HAVE_TICKET = 2,
    UNKNOWN_ERROR = 3,
);

/// The relics, one of each type.
///
/// A relic starts unopened at level 0 and rises one level at a time, for the cost that its row names; some
/// wait until another relic is at its top. A reset ticket puts every relic above level 1 back to 1 and
/// refunds what was paid above it. No rule here takes the cost or the ticket: the caller does, after.
class RelicRules : public Rules {
public:
    using Refunds = OrderedMap<int64_t, Decimal>;

    using Rules::Rules;

    UserRelicData* GetUserRelicData(int relicType) const;
    int GetUserRelicLevel(int relicType) const;
    bool IsOpenedRelic(int relicType) const;
    bool IsMaxRelicLevel(int relicType) const;
    bool IsLockedRelic(int relicType) const;
    static int64_t GetRelicIdByTypeAndLevel(int relicType, int level);
    static Decimal GetLevelUpRelicCost(int relicType, int level);

    // Levels
    bool CanLevelUpRelic(int relicType, LevelUpRelicErrorType& errorType) const;
    bool LevelUpRelic(int relicType, LevelUpRelicErrorType& errorType);
    void ShowLevelUpRelicErrorNotice(LevelUpRelicErrorType errorType) const;

    // Resets
    bool CanResetRelicUpgradeValue(ResetRelicErrorType& errorType) const;
    bool ResetRelicUpgradeValue(Refunds& returnItemMap, ResetRelicErrorType& errorType);
    void ShowResetRelicUpgradeValueNotice(ResetRelicErrorType errorType) const;

    // Stats
    static std::vector<StatData> GetRelicStatDataList(int relicType, int level);
    void UpdateRelicStat();
    double GetRelicStatValue(StatType type);

private:
    // Where a snapshot differs.
    LogSourceType RefundSource() const {
        return services.IsSnapshot() ? LogSourceType::none : LogSourceType::relic;
    }

    const RelicInfoData* CurrentRowOf(int relicType) const;
};

}  // namespace ember
