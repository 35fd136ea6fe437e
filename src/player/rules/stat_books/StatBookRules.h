#pragma once

#include "player/records/StatRecords.h"
#include "player/rules/Rules.h"
#include "tables/values/StatData.h"

namespace ember {

NAMED_ENUM(UseStatBookErrorType,
    NONE = 0,
    DONT_HAVE_ITEM = 1,
    IS_NOT_VALID_ITEM = 2,
    MAX_STAT_BOOK_COUNT = 3,
    TABLE_ERROR = 4,
    UNKOWN_ERROR = 5,
);

/// The books that raise a stat for good. A book's level is how often it has been read.
class StatBookRules : public Rules {
public:
    using Rules::Rules;

    const OrderedMap<int64_t, UserStatBookData>& GetUserStatBookMap() const;
    int GetStatBookLevel(int64_t statBookId) const;

    /// The better the book, the fewer times it can be read.
    static int GetMaxStatBookUseCount(int64_t statBookId);
    bool IsMaxStatBookLevel(int64_t statBookId) const;

    bool CanUseStatBook(int64_t itemId, UseStatBookErrorType& error) const;

    /// Reads one book. The caller then spends the item.
    bool UseStatBook(int64_t itemId, UseStatBookErrorType& error);
    void ShowUseStatBookErrorNotice(UseStatBookErrorType error) const;

    /// Absent for a book that is unread or unknown.
    std::optional<StatData> GetStatBookStatData(int64_t statBookId) const;

    void UpdateStatBookStats();
    double GetStatBookStat(StatType type) const;
};

}  // namespace ember
