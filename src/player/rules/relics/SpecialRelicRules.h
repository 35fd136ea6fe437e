#pragma once

#include <vector>

#include "engine/base/Decimal.h"
#include "engine/base/Enum.h"
#include "player/rules/Rules.h"
#include "tables/values/StatData.h"

namespace ember {

struct UserSpecialRelicData;
namespace vantel {
struct SpecialRelicCostData;
}

NAMED_ENUM(CanUpgradeSpecialRelicErrorType,
    NONE = 0,
    IS_NOT_OPEN = 1,
    IS_MAX_LEVEL = 2,
    NOT_ENOUGH_REMAIN_COUNT = 3,
    NOT_ENOUGH_COST = 4,
    TABLE_ERROR = 5,
    UNKOWN_ERROR = 6,
);

NAMED_ENUM(CanResetSpecialRelicErrorType,
    NONE = 0,
    IS_NOT_OPEN = 1,
    DONT_NEED_TO_RESET = 2,
    IS_MAX_LEVEL = 3,
    NOT_ENOUGH_COST = 4,
    TABLE_ERROR = 5,
    UNKOWN_ERROR = 6,
);

/// The pages of special relics.
///
/// A page of six relics has 20 tries. What each try gives was rolled for the whole page beforehand, so a page
/// either reaches its 90 levels within them or falls short and must be reset; the more tries a page has ever
/// had, the likelier a roll that completes it. A page opens once the one before is complete. Tries and resets
/// take their own cost.
class SpecialRelicRules : public Rules {
public:
    using Rules::Rules;

    UserSpecialRelicData* GetSpecialRelicData(int pageNo) const;
    int GetRemainSpecialRelicUpgradeCount(int pageNo) const;
    int GetSpecialRelicLevel(int64_t id) const;
    int GetSpecialRelicTotalLevel(int pageNo) const;
    int GetSpecialRelicSpecialUpgradeCount(int pageNo) const;
    bool IsOpenedSpecialRelic(int pageNo) const;

    // Prices
    static Decimal GetUpgradeSpecialRelicCostByPageNo(int pageNo);
    /// The server's price record of a page, which also names the stage that its tries wait for.
    static const vantel::SpecialRelicCostData* GetSpecialRelicCostDataById(int pageNo);

    /// What a try costs here: a snapshot has no price list from the server.
    Decimal GetUpgradeSpecialRelicCost(int pageNo) const;
    static Decimal GetResetSpecialRelicCost(int pageNo);

    // Tries
    bool CanUpgradeSpecialRelic(int pageNo, CanUpgradeSpecialRelicErrorType& errorType) const;
    bool UpgradeSpecialRelic(int pageNo, CanUpgradeSpecialRelicErrorType& errorType);
    void ShowUpgradeSpecialRelicErrorNotice(CanUpgradeSpecialRelicErrorType errorType) const;

    // Resets
    bool CanResetSpecialRelic(int pageNo, CanResetSpecialRelicErrorType& errorType) const;
    bool ResetSpecialRelic(int pageNo, CanResetSpecialRelicErrorType& errorType);
    void ShowResetSpecialRelicErrorNotice(CanResetSpecialRelicErrorType errorType) const;

    /// The levels that each of a page's 20 tries will give.
    std::vector<int> MakeSpecialRelicResultList(int pageNo);

    // Stats
    static StatData GetSpecialRelicStatData(int64_t id, int level);
    void UpdateSpecialRelicStat();
    double GetSpecialRelicStatValue(StatType type);

private:
    // Where a snapshot differs.
    bool PricesFromServer() const { return !services.IsSnapshot(); }

    static void DealLevels(std::vector<int>& levels, int points);
};

}  // namespace ember
