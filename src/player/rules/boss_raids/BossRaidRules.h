#pragma once

#include "player/rules/Rules.h"
#include "tables/types/BossRaidType.h"
#include "tables/types/ElementType.h"

namespace ember {

/// The player's scores in the boss raids.
class BossRaidRules : public Rules {
public:
    using Rules::Rules;

    double GetTodayBossRaidScore(BossRaidType type) const;
    int GetTodayBossRaidClearCount(BossRaidType type) const;
    void InitTodayBossRaidScore(BossRaidType type);

    /// The handicap, in percent, of an ordeal floor of the element; 0 for an element that has none.
    static double GetOrdealStageDebuffValue(ElementType elementType);
};

}  // namespace ember
