#pragma once

#include "engine/base/Decimal.h"
#include "player/rules/Rules.h"
#include "tables/types/BossRaidType.h"
#include "tables/types/ElementType.h"

namespace ember {

/// What a boss raid score pays: the item, the count with the season pass's bonus, and that bonus.
struct BossRaidReward {
    int64_t rewardId = 0;
    Decimal rewardValue;
    Decimal bonusCount;
};

/// The player's scores in the boss raids: today's and the best, the clears of the day, and the guild boss
/// raid's best level and damage share. A raid type that is not known gives 0 and changes nothing.
class BossRaidRules : public Rules {
public:
    using Rules::Rules;

    double GetTodayBossRaidScore(BossRaidType type) const;
    int GetTodayBossRaidClearCount(BossRaidType type) const;
    int64_t GetLastBossRaidTime(BossRaidType type) const;
    double GetBestBossRaidScore(BossRaidType type) const;

    /// Forgets today's score and clears once a new server day has begun since the last play.
    void InitTodayBossRaidScore(BossRaidType type);

    /// Books a play: the scores only rise, the clears add up.
    void SetBossRaidScore(BossRaidType type, double score, int clearCount);

    /// What the score would pay now.
    BossRaidReward GetBossRaidReward(BossRaidType type, double score) const;

    /// Books and pays a boss raid. The bonus of the season pass is part of `rewardValue`.
    void ClearBossRaid(BossRaidType type, double score, int64_t& rewardId, Decimal& rewardValue,
                       Decimal& bonusCount);
    void ClearGuildBossRaid(BossRaidType type, double score);

    // The guild boss raid flow decides when these rise.
    int GetGuildBossBestLevel() const;
    void SetGuildBossBestLevel(int level);
    double GetBestGuildBossDamagePercent() const;
    void SetBestGuildBossDamagePercent(double percent);
    /// Keeps a guild raid's level and damage share when they beat the best: a higher level, or more of the
    /// same one.
    void RecordGuildBossBest(int bossLevel, double damagePercent);

    /// How much the ordeal stages weaken an element.
    static double GetOrdealStageDebuffValue(ElementType elementType);
};

}  // namespace ember
