#pragma once

#include "player/rules/Rules.h"
#include "tables/types/GachaType.h"

namespace ember {

/// The levels of the doll, rune and skill summons. They rise with each draw, and improve its chances.
class SummonRules : public Rules {
public:
    using Rules::Rules;

    int GetGachaLevel(GachaType type) const;
    int GetGachaExp(GachaType type) const;
    static int GetNeedExpForNextGachaLevel(int level);

    /// The final damage that the summon's level gives.
    double GetGachaLevelStat(GachaType type) const;

    /// The highest level whose reward was received. They are received in order.
    int GetGachaRewardLevel(GachaType type) const;
    bool CanReceiveGachaLevelUpReward(GachaType type, int level) const;

    /// The skill, rune or doll that the level gives once, or 0.
    static int64_t GetGachaRewardId(GachaType type, int level);
    bool ReceiveGachaLevelUpReward(GachaType type, int level, int64_t& rewardId);

    /// Never lowers the level.
    void SetGachaLevel(GachaType type, int level);

    /// Raises the level by one at most, and keeps what is left over.
    void AddGachaExp(GachaType type, int addExp);
};

}  // namespace ember
