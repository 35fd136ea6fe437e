#pragma once

#include "player/rules/Rules.h"
#include "tables/types/BossRaidType.h"

namespace ember {

/// The player's scores in the boss raids.
class BossRaidRules : public Rules {
public:
    using Rules::Rules;

    double GetTodayBossRaidScore(BossRaidType type) const;
    int GetTodayBossRaidClearCount(BossRaidType type) const;
    void InitTodayBossRaidScore(BossRaidType type);
};

}  // namespace ember
