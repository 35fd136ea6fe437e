/*
 * Works out battle power in two steps. GetBattlePowerStatMap copies the totals, turns the
 * attributes into plain stats, applies the percentages and passes on the listed stats.
 * GetFinalPower then reads that map, works out an average blow and multiplies it by a factor for
 * level, survival and speed. The steps must run in that order and once each: a map put through the
 * first step twice would have percentages such as MOD_APPEARANCE_HP applied twice.
 */
#include "player/rules/stats/BattlePower.h"

#include "core/log/DebugWrapper.h"
#include "tables/GameVariables.h"

namespace ember {

using enum StatType;

RawStats GetRawStatFromOriginal(StatData original) {
    // The points are used as they come, so percentages on the attribute itself must already be in
    // them. ConvertAttribute sees to that.
    const double points = original.Value;
    switch (original.Type) {
        case ADD_STR:
            return {{ADD_MIN_POWER, points * GameVariables::MinPowerPerStr},
                    {ADD_MAX_POWER, points * GameVariables::MaxPowerPerStr}};
        case ADD_DEX:
            return {{MOD_POWER, points * GameVariables::ModPowerPerDex},
                    {CRI_DMG, points * GameVariables::CriDmgPerDex}};
        case ADD_AGI:
            return {{CRI_CHANCE, points * GameVariables::CriChancePerAgi},
                    {ADD_EVA, points * GameVariables::EvaPerAgi}};
        case ADD_LUK:
            return {{ADD_HP, points * GameVariables::AddHpPerLuk},
                    {ADD_ACC, points * GameVariables::AddAccPerLuk}};
        default:
            DebugWrapper::LogErrorFormat("{0} 은 기본 스탯이 아님", original.Type);
            return {};
    }
}

namespace BattlePower {
namespace {

constexpr double PERCENT = 100;

constexpr StatType ELEMENTS[] = {ADD_FIRE_POWER, ADD_WATER_POWER, ADD_EARTH_POWER, ADD_WIND_POWER};

// Every stat that GetFinalPower reads must be in this list. One left out would be dropped between
// the two steps, and its bonus would be lost.
constexpr StatType LISTED_STATS[] = {
    ADD_MIN_POWER,
    ADD_MAX_POWER,
    MOD_SKILL_DMG,
    FINAL_DMG,
    ADD_ACC,
    ADD_EVA,
    ADD_HP,
    CRI_CHANCE,
    CRI_DMG,
    ATK_SPEED,
    MOVE_SPEED,
    DOUBLE_CHANCE,
    DOUBLE_CRITICAL_CHANCE,
    PENETRATION_CHANCE,
    PENETRATION_DAMAGE,
    ADD_FIRE_POWER,
    ADD_WATER_POWER,
    ADD_EARTH_POWER,
    ADD_WIND_POWER,
    DAMAGE_REDUCTION,
    GOLD_AMOUNT_UP,
    MOD_EXP_UP,
    HOLD_GRAB,
    EFFECT_REGISTANCE,
    RESTORATION_OF_POTION,
    RESURRECTION_CHANCE,
    LIFE_STEAL,
    FINAL_SKILL_DAMAGE,
    ELEMENT_COUNTER_DAMAGE,
    MOD_SOUL_POWER,
    STROKE_OF_HATE_CHANCE_X32,
    STROKE_OF_NIGHTMARE_DMG,
    MOD_IGNORED_PVP_DAMAGE_REDUCTION,
    MOD_REDUCE_PVP_RESURRECTION_CHANCE,
    MOD_REDUCE_PVP_PENETRATION_CHANCE,
    MOD_LIFE_STEAL,
    SKILL_COOLTIME_ACCELERATION,
    MOD_WING_POWER,
    MOD_MIN_POWER,
    MOD_MAX_POWER,
    TRIPLE_CHANCE,
    MOD_DOUBLE_DMG,
    SKILL_CRI_CHANCE,
    MOD_ORB_POWER,
    MOD_SET_POWER,
    MOD_EGO_POWER,
    MOD_CARRIAGE_POWER,
    MOD_APPEARANCE_POWER,
    MOD_APPEARANCE_SKILL_DMG,
    MOD_APPEARANCE_HP,
    MOD_TOWN_POWER,
    MOD_TOWN_HP,
    TOWN_ELEMENT_COUNTER_DAMAGE,
    MOD_BEASTDEMON_POWER,
    MOD_BEASTDEMON_HP,
};

// What a stat must exceed to add to the power.
constexpr double PLAIN_CRITICAL_DAMAGE = 100;
// Compared with attack speed and move speed added together, not with each of them.
constexpr double PLAIN_SPEEDS = 200;

// How much of each doubles the power.
constexpr double LEVELS_TO_DOUBLE = 5000;
// A character with five times BaseUserHp has four times it in excess, which adds 1 to the factor
// in GetFinalPower.
constexpr double HP_TO_DOUBLE = 4 * GameVariables::BaseUserHp;
constexpr double ACCURACY_TO_DOUBLE = 20000;
constexpr double EVASION_TO_DOUBLE = 20000;
constexpr double REDUCTION_TO_DOUBLE = 400;
constexpr double SPEED_TO_DOUBLE = 200;
constexpr double FINAL_SKILL_DAMAGE_TO_DOUBLE = 400;

/// Stats past any that play gives multiply beyond what a double holds. What is shown, saved and uploaded
/// stops at the largest number instead, and what has no value counts for nothing.
double Finite(double value) {
    // This must come before the clamp: every comparison with NaN is false, so std::clamp would
    // hand it back unchanged.
    if (std::isnan(value)) {
        return 0;
    }
    return std::clamp(value, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
}

double PercentOf(double value, double percent) {
    return value * percent / PERCENT;
}

/// Raises the value by each of these percentages in turn.
double Raised(double value, const StatMap& stats, std::initializer_list<StatType> percentages) {
    // The percentages compound: 100 raised by 10 and then 20 gives 110 and then 132, not 130.
    for (const StatType percentage : percentages) {
        value += PercentOf(value, stats[percentage]);
    }
    return value;
}

void Raise(StatMap& stats, StatType type, std::initializer_list<StatType> percentages) {
    // Replaces the stat with its raised value, so a second call with the same percentages would
    // raise it again.
    stats.Set(type, Raised(stats[type], stats, percentages));
}

void ConvertAttribute(StatMap& stats, StatType attribute, std::initializer_list<StatType> percentages) {
    // The percentages raise the attribute's points before the conversion. Both results are added
    // to what the totals already hold, and the attribute keeps its own unraised value.
    const RawStats raw = GetRawStatFromOriginal({attribute, Raised(stats[attribute], stats, percentages)});
    stats.Add(raw.first);
    stats.Add(raw.second);
}

void ApplyPercentages(StatMap& stats) {
    for (const StatType bound : {ADD_MIN_POWER, ADD_MAX_POWER}) {
        // Flat power goes in before MOD_POWER so that the percentage covers it too: a bound of 100
        // with 50 flat and 20 percent becomes 180.
        stats.Add(bound, stats[ADD_POWER]);
        Raise(stats, bound, {MOD_POWER});
    }

    // This stat is itself a percentage and is raised in proportion: 50 raised by 10 gives 55, not
    // 60.
    Raise(stats, MOD_SKILL_DMG, {MOD_ORB_SKILL_DMG, MOD_CARRIAGE_SKILL_DMG, MOD_APPEARANCE_SKILL_DMG});
    Raise(stats, ADD_ACC, {MOD_ACC, FINAL_ACC, MOD_ORB_ACC, MOD_SET_ACC});
    Raise(stats, ADD_EVA, {MOD_EVA, FINAL_EVA, MOD_ORB_EVA, MOD_CARRIAGE_EVA});
    Raise(stats, ADD_HP, {MOD_HP, MOD_ORB_HP, MOD_APPEARANCE_HP, MOD_TOWN_HP, MOD_BEASTDEMON_HP});
    Raise(stats, CRI_CHANCE, {FINAL_CRI_CHANCE});
    Raise(stats, CRI_DMG, {FINAL_CRI_DMG});
    Raise(stats, ATK_SPEED, {FINAL_ATK_SPEED});
    Raise(stats, MOVE_SPEED, {FINAL_MOVE_SPEED});

    const double counterPercent =
        Raised(stats[ELEMENT_COUNTER_DAMAGE], stats,
               {ORB_ELEMENT_COUNTER_DAMAGE, CARRIAGE_ELEMENT_COUNTER_DAMAGE, TOWN_ELEMENT_COUNTER_DAMAGE});
    for (const StatType element : ELEMENTS) {
        // The counter percentage scales the element instead of adding to it: 200 at 150 percent
        // becomes 300, 100 percent leaves it as it is and 0 wipes it out.
        stats.Set(element, PercentOf(stats[element], counterPercent));
        Raise(stats, element, {MOD_ELEMENTAL_POWER});
    }
}

double Excess(double value, double plainValue, Shortfalls shortfalls) {
    const double excess = value - plainValue;
    // Critical damage of 80 against a plain 100 gives -20 when shortfalls count and 0 when they
    // don't.
    return shortfalls == Shortfalls::COUNTED ? excess : std::max(excess, 0.0);
}

/// The average blow before any lucky roll.
double PlainBlow(const StatMap& stats) {
    const double least = Raised(stats[ADD_MIN_POWER], stats, {MOD_MIN_POWER});
    const double most = Raised(stats[ADD_MAX_POWER], stats, {MOD_MAX_POWER});

    double blow = (least + most) / 2;
    for (const StatType element : ELEMENTS) {
        // The elements add their average, not their sum: 400 in one and none in the other three
        // adds 100.
        blow += stats[element] / std::size(ELEMENTS);
    }
    return Raised(blow, stats,
                  {MOD_SOUL_POWER, MOD_WING_POWER, MOD_ORB_POWER, MOD_SET_POWER, MOD_EGO_POWER,
                   MOD_CARRIAGE_POWER, MOD_APPEARANCE_POWER, MOD_TOWN_POWER, MOD_BEASTDEMON_POWER});
}

/// The average blow, with each kind of lucky roll weighed by its chance.
double ExpectedBlow(const StatMap& stats, Shortfalls shortfalls) {
    const double plain = PlainBlow(stats);
    const double criticalBonus = Excess(stats[CRI_DMG], PLAIN_CRITICAL_DAMAGE, shortfalls);
    // A plain blow of 1000 with a 30 percent chance and critical damage of 250 gains 1000 * 0.3 *
    // 1.5 = 450. The chance has no cap here, so more than 100 still adds.
    const double critical = PercentOf(PercentOf(plain, stats[CRI_CHANCE]), criticalBonus);
    const double single = Raised(plain + critical, stats, {MOD_SKILL_DMG});

    const double skillCritical = PercentOf(single, stats[SKILL_CRI_CHANCE]);
    const double tripled = PercentOf(single, stats[TRIPLE_CHANCE]);
    // MOD_DOUBLE_DMG is a flat amount added before the chance: a single blow of 1000 with 200
    // extra at 25 percent adds 300.
    const double doubled = PercentOf(single + stats[MOD_DOUBLE_DMG], stats[DOUBLE_CHANCE]);

    // Needs both rolls, so the chances multiply: 50 and 40 percent give 20 percent.
    const double doubleCriticalChance = PercentOf(stats[DOUBLE_CHANCE], stats[DOUBLE_CRITICAL_CHANCE]);
    const double doubleCritical =
        PercentOf(single + doubled + skillCritical, std::min(doubleCriticalChance, PERCENT));
    const double blow = single + skillCritical + tripled + doubled + doubleCritical;

    // Only the chance stops at 100; the damage has no cap. A blow of 1000 with a chance of 50 and
    // damage of 40 comes to 1200.
    const double penetrating = PercentOf(blow, std::min(stats[PENETRATION_CHANCE], PERCENT));
    return blow + PercentOf(penetrating, stats[PENETRATION_DAMAGE]);
}

}  // namespace

std::span<const StatType> Stats() {
    return LISTED_STATS;
}

StatMap GetBattlePowerStatMap(const StatMap& totals) {
    StatMap derived = totals;
    // The attributes go first because they feed stats that ApplyPercentages uses. Dexterity gives
    // MOD_POWER, for one, which would otherwise miss the raise of both power bounds.
    ConvertAttribute(derived, ADD_STR, {MOD_STR});
    ConvertAttribute(derived, ADD_DEX, {MOD_DEX, MOD_FINAL_DEX});
    ConvertAttribute(derived, ADD_AGI, {MOD_AGI});
    ConvertAttribute(derived, ADD_LUK, {MOD_LUK});
    ApplyPercentages(derived);

    StatMap listed;
    for (const StatType type : LISTED_STATS) {
        // Overflow is caught only here, after the last percentage, so the second step starts from
        // finite numbers.
        listed.Set(type, Finite(derived[type]));
    }
    return listed;
}

double GetFinalPower(const StatMap& stats, int level, Shortfalls shortfalls) {
    double offence = Raised(ExpectedBlow(stats, shortfalls), stats, {FINAL_DMG});
    offence *= 1 + stats[FINAL_SKILL_DAMAGE] / FINAL_SKILL_DAMAGE_TO_DOUBLE;

    // The parts below add up in one factor and don't multiply each other: level 5000 and 20000
    // accuracy give 3, not 4. Dividing by a double keeps the fraction of low levels.
    double factor = 1 + level / LEVELS_TO_DOUBLE;
    factor += Excess(stats[ADD_HP], GameVariables::BaseUserHp, shortfalls) / HP_TO_DOUBLE;
    factor += stats[ADD_ACC] / ACCURACY_TO_DOUBLE;
    factor += stats[ADD_EVA] / EVASION_TO_DOUBLE;
    factor += stats[DAMAGE_REDUCTION] / REDUCTION_TO_DOUBLE;
    // The speeds are added first, so one can make up for the other: 90 and 130 exceed 200 by 20
    // and add 0.1.
    factor += Excess(stats[ATK_SPEED] + stats[MOVE_SPEED], PLAIN_SPEEDS, shortfalls) / SPEED_TO_DOUBLE;
    return Finite(offence * factor);
}

}  // namespace BattlePower
}  // namespace ember
