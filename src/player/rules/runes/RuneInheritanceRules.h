#pragma once

#include "engine/base/Decimal.h"
#include "engine/base/Enum.h"
#include "player/rules/Rules.h"
#include "tables/types/LogSourceType.h"

namespace ember {

struct UserRuneInfo;

NAMED_ENUM(CanInheritRuneOptionErrorType,
    NONE = 0,
    DONT_HAVE_RUNE = 1,
    IS_NOT_VALID_GRADE = 2,
    IS_NOT_MAX_UPGRADE_VALUE = 3,
    IS_MATERIAL_SELF = 4,
    IS_MAX_INHERIT_LEVEL = 5,
    NOT_ENOUGH_COST = 6,
    NOT_ENOUGH_COST2 = 7,
    TABLE_ERROR = 8,
    UNKOWN_ERROR = 9,
);

NAMED_ENUM(CanUseInheritRuneMaterialErrorType,
    NONE = 0,
    NOT_SELECTED = 1,
    DONT_HAVE_RUNE = 2,
    IS_LOCKED = 3,
    IS_EQUIPPED = 4,
    IS_NOT_VALID_GRADE = 5,
    IS_NOT_MAX_UPGRADE_VALUE = 6,
    TABLE_ERROR = 7,
    UNKOWN_ERROR = 8,
);

NAMED_ENUM(CanRemoveInheritStatErrorType,
    NONE = 0,
    DONT_HAVE_RUNE = 1,
    INHERIT_LEVEL_IS_ZERO = 2,
    DONT_HAVE_INHERIT_STAT_INDEX = 3,
    TABLE_ERROR = 4,
    UNKNOWN_ERROR = 5,
);

/// A fully upgraded rune of grade 5 or 6 takes in the options of another such rune, which is used up. Each
/// set taken in counts at a share of its values. Fifteen sets cost gold; further sets need a limit break of
/// the rune, and cost the materials that the server lists. No rule here takes the cost: the caller pays
/// after.
class RuneInheritanceRules : public Rules {
public:
    using Rules::Rules;

    int GetInheritLevel(int64_t dbKey) const;

    /// Gold, for a rune below the fifteenth set.
    Decimal GetRuneInheritCost(int64_t dbKey) const;
    static Decimal GetRuneInheritCostByLevel(int level);

    bool CanInheritRuneOption(int64_t dbKey, CanInheritRuneOptionErrorType& error) const;
    bool CanUseInheritRuneMaterial(int64_t dbKey, CanUseInheritRuneMaterialErrorType& error) const;
    bool InheritRuneOption(int64_t runeDBKey, int64_t materialRuneDBKey,
                           CanInheritRuneOptionErrorType& errorType1,
                           CanUseInheritRuneMaterialErrorType& errorType2);
    void ShowCanInheritRuneOptionErrorTypeNotice(CanInheritRuneOptionErrorType error) const;
    void ShowCanUseInheritRuneMaterialErrorTypeNotice(CanUseInheritRuneMaterialErrorType error) const;

    // Taking a set out again, for part of the gold
    bool CanRemoveInheritStat(int64_t dbKey, int index, CanRemoveInheritStatErrorType& error) const;
    bool RemoveInheritStat(int64_t dbKey, int index, Decimal& returnCostValue,
                           CanRemoveInheritStatErrorType& error);
    Decimal GetRemoveInheritStatCost(int64_t dbKey) const;
    void ShowRemoveInheritStatNotice(CanRemoveInheritStatErrorType error) const;

    /// Whether the rune's next set waits for a limit break.
    bool CanLimitBreak(int64_t dbKey) const;

    /// Counts one try to break the accessory's limit, by the day. The last eight days are kept.
    void AddAccessoryLimitBreakLog(int64_t dbKey, int breakLevel);

private:
    // Where a snapshot differs.
    bool InheritsPastLimit() const { return !services.IsSnapshot(); }
    LogSourceType RefundSource() const {
        return services.IsSnapshot() ? LogSourceType::none : LogSourceType::accessory;
    }

    int GetMaxInheritLevel(const UserRuneInfo& rune) const;
    bool CanPayInheritance(const UserRuneInfo& rune, CanInheritRuneOptionErrorType& error) const;
};

}  // namespace ember
