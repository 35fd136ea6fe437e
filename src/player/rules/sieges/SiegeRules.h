#pragma once

#include <vector>

#include "player/rules/Rules.h"
#include "tables/types/LogSourceType.h"
#include "tables/types/SiegeRewardType.h"

namespace ember {

struct DropItemData;
struct SiegeRewardInfoData;

/// The conquered sieges, and the rewards that they produce. A producing reward yields its items for every
/// whole period that passes, counting ten hours at most, and collecting moves its start on.
class SiegeRules : public Rules {
public:
    using Rules::Rules;

    bool IsClearSiege(int64_t themeId) const;
    void AddSiegeInfo(int64_t themeId);
    int GetClearedSiegeCount() const;

    bool IsActivatedSiegeReward(int64_t siegeRewardId) const;
    bool CanStartProduceSiegeReward(int64_t siegeRewardId) const;
    bool StartProduceSiegeReward(int64_t siegeRewardId);

    int64_t GetSiegeRewardPassedTimeTicks(int64_t siegeRewardId) const;
    bool CanReceiveSiegeReward(int64_t siegeRewardId) const;
    bool CanReceiveSiegeReward(SiegeRewardType type) const;
    Decimal GetTotalSiegeRewardValue(int64_t siegeRewardId) const;

    /// With the running fraction, for display.
    Decimal GetSiegeRewardItemValue(int64_t siegeRewardId) const;
    bool IsMaxSiegeRewardTime(int64_t siegeRewardId) const;

    /// Every reward of that type in production has reached the cap; false while none of that type produces.
    bool IsMaxSiegeRewardAll(SiegeRewardType siegeRewardType) const;

    bool ReceiveSiegeReward(SiegeRewardType type, std::vector<DropItemData>& resultList);

private:
    // A snapshot books its gains under no source.
    LogSourceType GainSource() const {
        return services.IsSnapshot() ? LogSourceType::none : LogSourceType::siege;
    }

    /// Null for a reward that does not produce that type, or has no row.
    const SiegeRewardInfoData* RowOfType(int64_t siegeRewardId, SiegeRewardType type) const;
    void Collect(const SiegeRewardInfoData& row, std::vector<DropItemData>& resultList);
};

}  // namespace ember
