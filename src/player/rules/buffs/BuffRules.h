#pragma once

#include "player/records/BuffEffectType.h"
#include "player/rules/Rules.h"
#include "tables/types/LogSourceType.h"
#include "tables/types/StatType.h"

namespace ember {

/// The timed buffs to gold, experience and drops. They run on server time, also while the game is closed.
/// Times are in ticks.
class BuffRules : public Rules {
public:
    using Rules::Rules;

    static int64_t GetBuffEffectTimeTick(BuffEffectType type);

    /// In percent.
    static int GetBuffEffectValue(BuffEffectType type);

    /// Starts the buff afresh. What was left of it is lost.
    void AddBuffEffect(BuffEffectType type);
    bool HasBuffEffect(BuffEffectType type) const;
    int64_t GetBuffEffectRemainTime(BuffEffectType type) const;

    /// Gives a character in its first two weeks the new server's buffs that it lacks.
    void AddNewServerBoostingBuff();

    bool IsAdPassActivated() const;

    // Call once a second, in this order.
    void UpdateBuffEffectTime();
    void UpdateAdBuffEffectByAdPass();
    void AutoUseGoldPotionBuffEffect();
    void AutoUseExpPotionBuffEffect();

    /// A buff that has run out counts until `UpdateBuffEffectTime` removes it, which on a snapshot is never.
    void UpdateBuffEffectStatValue();
    double GetBuffEffectStatValue(StatType type) const;

    /// The VIP level has changed.
    void UpdateVipBuffEffectValue();

private:
    void AutoUsePotion(OptionType option, BuffEffectType type, int64_t potionId, LogSourceType source);
    void OnBuffsChanged();
};

}  // namespace ember
