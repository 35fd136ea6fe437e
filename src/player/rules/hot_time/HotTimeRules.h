#pragma once

#include <string>

#include "player/rules/Rules.h"
#include "tables/types/StatType.h"

namespace ember {

/// The hours in which the server raises gold and experience. The server's model holds the hot time; this
/// follows whether it is on, and tells the player's fighter when that changes.
class HotTimeRules : public Rules {
public:
    using Rules::Rules;

    void OnRecordsReplaced() override { isHottimeActivated = false; }

    /// Each second.
    void UpdateHottimeState();
    bool IsHottimeState() const;

    /// Only gold and experience are raised.
    double GetHottimeBuffStatValue(StatType type) const;
    int64_t GetRemainHottimeTick() const;
    std::string GetHotTimeRankerName() const;
    /// 0 while no hot time is known.
    int GetHotTimeRankerAppearance() const;

private:
    bool isHottimeActivated = false;
};

}  // namespace ember
