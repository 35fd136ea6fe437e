#pragma once

#include "player/rules/Rules.h"
#include "player/stats/StatMap.h"

namespace ember {

/// Sums the stat sources, and derives the battle power from the sums. No total is kept: each is summed when
/// it is asked for, so it is never stale. Only the battle power is stored.
class TotalStatRules : public Rules {
public:
    using Rules::Rules;

    /// What the character's own growth gives.
    double GetUserOriginalStat(StatType type) const;

    /// Adds buffs, the hot time, what the server holds and the monthly pass.
    double GetTotalStatForUI(StatType type) const;

    /// As for the screens, but with the effects of the fight and without the monthly pass.
    double GetTotalBattleStat(StatType type) const;

    // Each of those for every stat.
    StatMap GetUserOriginalStatMap() const;
    StatMap GetTotalStatMapForUI() const;
    StatMap GetTotalBattleStatMap() const;

    /// The stats as the screens show them. `BattlePower::GetBattlePowerStatMap` does it for any other totals.
    StatMap GetBattlePowerStatMap() const;
    double GetFinalPower(const StatMap& battlePowerStats) const;

    /// The battle power as it would be now.
    double GetUserFinalPower() const;

    /// The battle power when it was last updated.
    double GetUserBattlePower() const;
    double UpdateUserBattlePower(bool showNotice);

    /// For comparing dolls: the power of the character's own growth, with this doll in place of the dolls.
    double GetDollPower(int64_t id, int level) const;

    void UpdateGachaLevelStat();
    double GetGachaStatValue(StatType type) const;

private:
    // Where a snapshot differs.
    bool CountsShortfalls() const { return services.IsSnapshot(); }

    double WithOutsideStats(double total, StatType type) const;
    StatMap MapOf(double (TotalStatRules::*totalOf)(StatType) const) const;
};

}  // namespace ember
