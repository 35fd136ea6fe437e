#pragma once

#include "player/records/ActivityType.h"
#include "player/rules/Rules.h"

namespace ember {

/// The log of what the player has gained, spent and bought.
class ActivityLogRules : public Rules {
public:
    using Rules::Rules;

    /// For a purchase or a sale the value is an id, and of two purchases at one tick only the first is kept.
    /// Any other type has a running total.
    void AddUserActivityLog(ActivityType type, Decimal value, int timeOffset = 0);

    /// Only for errors of the cloud service.
    void AddUserActivityLog(ActivityType type, const std::string& log);

    /// Only for `ADDED_TOTAL_ITEM` and `USED_TOTAL_ITEM`.
    void AddUserActivityItemLog(ActivityType type, int64_t itemId, Decimal value);

    Decimal GetUserActivityLogData(ActivityType type) const;
    Decimal GetUserAddedTotalItemCount(int64_t itemId) const;
    Decimal GetUserUsedTotalItemCount(int64_t itemId) const;

    /// Forgets sales, old purchases, and public mails that are long gone.
    void RemoveExpiredActivityLog();

private:
    void RemoveUserActivityLogMap(OrderedMap<int64_t, int64_t>& purchases, int days) const;
    bool IsOlderThan(int64_t tick, int days) const;
};

}  // namespace ember
