#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "player/records/BuffEffectType.h"
#include "player/rules/Rules.h"
#include "tables/types/StatType.h"
#include "tables/types/ThemeContentsType.h"

namespace ember {

struct DropInfoData;

/// What a kill is worth to this player, with all their bonuses. Time away earns none of the passing ones:
/// potions, ads and hot time.
class StageRewardRules : public Rules {
public:
    using Rules::Rules;

    int64_t GetTotalDropGoldAmount(int64_t gold, bool isOfflineReward) const;

    /// In percent.
    float GetTotalDropItemChance(float baseChance, bool isOfflineReward) const;

    /// `modExp` is the percentage of the monster's level.
    int64_t GetTotalMonsterExp(Decimal baseExp, int64_t modExp, bool isOfflineReward) const;

    /// 1 is the normal speed.
    double GetPlayerMoveSpeed() const;

    /// Rolls the gold and the drops of that many kills, and adds them to the map.
    void GetAutoPlayDropItem(const std::vector<const DropInfoData*>& dropList, int goldPerMonster,
                             int killCount, ThemeContentsType type,
                             OrderedMap<int64_t, Decimal>& dropItemMap) const;

    /// Whether there is no room for more equipment. If so it shows the notice, unless that is empty.
    bool IsInventoryFull(const std::string& noticeStr = {});

private:
    /// The stat and the monthly pass.
    double BonusPercent(StatType stat) const;
    double PassingBonusPercent(StatType stat, BuffEffectType potion, BuffEffectType ad) const;
    int ValueIfActive(BuffEffectType buff) const;
};

}  // namespace ember
