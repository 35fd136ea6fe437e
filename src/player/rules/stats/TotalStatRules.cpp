/*
 * Sums one stat over ranges of StatSource and builds the other totals on that sum. The screens and
 * the fights share WithOutsideStats and differ in what they add around it. Battle power starts
 * from the screen totals, passes through the two BattlePower steps, and is stored only by
 * UpdateUserBattlePower, so GetUserBattlePower can lag behind GetUserFinalPower.
 */
#include "player/rules/stats/TotalStatRules.h"

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/hot_time/HotTimeRules.h"
#include "player/rules/stats/BattlePower.h"
#include "player/rules/store/StoreRules.h"
#include "player/rules/summons/SummonRules.h"

namespace ember {
namespace {

// Added as it stands, not as a share of the total: 30 becomes 80.
constexpr double MONTHLY_PASS_BONUS = 50;

bool IsRaisedByMonthlyPass(StatType type) {
    return type == StatType::GOLD_AMOUNT_UP || type == StatType::MOD_EXP_UP ||
           type == StatType::DROP_ITEM_CHANCE_UP;
}

/// Adds one stat of the sources from `first` to `last`, both included.
double WithSources(double total, PlayerState& state, StatMap::Position stat, StatSource first,
                   StatSource last) {
    // Walks the sources by number, so the order in which StatSource is declared decides what a
    // range covers. Moving a source across either end changes the totals.
    for (int source = static_cast<int>(first); source <= static_cast<int>(last); ++source) {
        total += state.StatsOf(static_cast<StatSource>(source))[stat];
    }
    return total;
}

}  // namespace

TotalStatRules& PlayerState::TotalStats() {
    return Rule<TotalStatRules>();
}

double TotalStatRules::GetUserOriginalStat(StatType type) const {
    return WithSources(0, state, type, StatSource::BASE, StatSource::SPECIAL_RELIC);
}

double TotalStatRules::GetTotalStatForUI(StatType type) const {
    const double total = WithOutsideStats(GetUserOriginalStat(type), type);
    // The stat type is tested first, so the store is asked about the pass only for the stats that
    // it raises.
    const bool hasBonus = IsRaisedByMonthlyPass(type) && state.Store().GetMonthlyPassRemainTime() > 0;
    return hasBonus ? total + MONTHLY_PASS_BONUS : total;
}

double TotalStatRules::GetTotalBattleStat(StatType type) const {
    return WithOutsideStats(GetUserOriginalStat(type) + state.StatsOf(StatSource::EFFECT)[type], type);
}

StatMap TotalStatRules::GetUserOriginalStatMap() const {
    return MapOf(&TotalStatRules::GetUserOriginalStat);
}

StatMap TotalStatRules::GetTotalStatMapForUI() const {
    return MapOf(&TotalStatRules::GetTotalStatForUI);
}

StatMap TotalStatRules::GetTotalBattleStatMap() const {
    return MapOf(&TotalStatRules::GetTotalBattleStat);
}

StatMap TotalStatRules::GetBattlePowerStatMap() const {
    return BattlePower::GetBattlePowerStatMap(GetTotalStatMapForUI());
}

double TotalStatRules::GetFinalPower(const StatMap& battlePowerStats) const {
    using enum BattlePower::Shortfalls;
    // The level is the one on record, also when the stats come from a comparison such as
    // GetDollPower.
    return BattlePower::GetFinalPower(battlePowerStats, records.userStatInfo.Level,
                                      CountsShortfalls() ? COUNTED : IGNORED);
}

double TotalStatRules::GetUserFinalPower() const {
    return GetFinalPower(GetBattlePowerStatMap());
}

double TotalStatRules::GetUserBattlePower() const {
    return records.userStatInfo.UserPower;
}

double TotalStatRules::UpdateUserBattlePower(bool showNotice) {
    const double next = GetUserFinalPower();
    // Keeps the old power for the notice while storing the new one, which must be in the records
    // before the save.
    const double previous = std::exchange(records.userStatInfo.UserPower, next);
    services.Save(LocalSaveDataType::STAT);

    if (showNotice) {
        services.Raise(UIEventType::UPDATE_USER_POWER, UpdateUserPowerEventData{previous, next});
    }
    return next;
}

double TotalStatRules::GetDollPower(int64_t id, int level) const {
    StatMap totals = GetUserOriginalStatMap();
    // All that the doll source gives is taken out before the candidate goes in, on a copy, so the
    // player's own stats don't change. The swap comes before the percentages, so they apply to the
    // candidate's stats too. Buffs and other outside stats are left out, so compare the result
    // only with other results of this method.
    totals -= state.StatsOf(StatSource::DOLL);
    totals.AddAll(state.Dolls().GetEquipDollStat(id, level));
    return GetFinalPower(BattlePower::GetBattlePowerStatMap(totals));
}

void TotalStatRules::UpdateGachaLevelStat() {
    StatMap& stats = state.StatsOf(StatSource::GACHA_LEVEL);
    // Without this, each update would add the bonuses on top of the last ones. The three types
    // share one stat: 5, 3 and 2 give 10.
    stats.Clear();
    for (const GachaType type : {GachaType::DOLL, GachaType::RUNE, GachaType::ATTAK_SKILL}) {
        stats.Add(StatType::FINAL_DMG, state.Summons().GetGachaLevelStat(type));
    }
}

double TotalStatRules::GetGachaStatValue(StatType type) const {
    return state.StatsOf(StatSource::GACHA_LEVEL)[type];
}

// What both the screens and the fights add to the character's own growth.
double TotalStatRules::WithOutsideStats(double total, StatType type) const {
    const StatMap::Position stat(type);
    total += state.StatsOf(StatSource::BUFF_EFFECT)[stat];
    total += state.HotTime().GetHottimeBuffStatValue(type);
    // The running total goes in as the start value, so this adds to the sums above.
    return WithSources(total, state, stat, StatSource::SOUL, StatSource::BEAST_DEMON);
}

StatMap TotalStatRules::MapOf(double (TotalStatRules::*totalOf)(StatType) const) const {
    // The list of types is built once, at the first call, and shared by all later ones.
    static const std::vector<StatType> ALL_STATS = EnumValues<StatType>();

    StatMap totals;
    for (const StatType type : ALL_STATS) {
        totals.Set(type, (this->*totalOf)(type));
    }
    return totals;
}

}  // namespace ember
