#pragma once

#include "player/rules/Rules.h"
#include "player/rules/effects/EffectCarrier.h"
#include "tables/types/StatType.h"
#include "ui/events/EffectData.h"

namespace ember {

/// The buffs and debuffs that last a few seconds in a fight, at most one of each type. They count for the
/// battle stats alone and are never saved. Each change announces the whole list.
class PlayerEffectRules : public Rules {
public:
    using Rules::Rules;

    /// Replaces the effect of that type. An id that the table lacks is ignored.
    void AddPlayerEffect(int64_t effectId, int level, float time);

    /// In a fight between players, an effect also shows its icon, knows its side, and may have a cooltime.
    void AddPlayerEffect(int64_t effectId, int level, float time, EffectCarrier& user, float coolTime);

    void RemovePlayerEffect(EffectType type);

    /// Ends the cooltimes too.
    void ClearPlayerEffect();

    const std::vector<EffectData>& GetPlayerEffectList() const { return playerEffectList; }
    bool HasPlayerEffect(EffectType type) const;

    /// While this holds, the callers do not apply the effect again.
    bool HasPlayerEffectCoolTime(EffectType type) const;

    // Call once a frame.
    void UpdatePlayerEffectTime();
    void UpdatePlayerEffectCoolTime();

    void UpdatePlayerEffectStat();
    double GetTotalEffectStat(StatType type) const;

private:
    void Add(const EffectData& effect);

    std::vector<EffectData> playerEffectList;
    std::vector<EffectData> playerEffectCoolTimeList;
};

}  // namespace ember
