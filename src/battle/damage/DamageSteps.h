#pragma once

#include <cmath>

#include "battle/actors/GamePlayer.h"
#include "engine/base/Random.h"
#include "player/stats/StatMap.h"

// The steps that the damage of a blow on a monster and that of a blow between players share.

namespace ember::DamageSteps {

constexpr double PERCENT = 100;
constexpr float MAX_ROLL = 100;
constexpr int LADDER_RUNGS = 10;
constexpr int LADDER_STEP = 10;
constexpr int MYTH_GRADE = 6;
constexpr double MADNESS_HP_SHARE = 0.2;
constexpr float DARKNESS_MIN_ROLL = 0.1F;
constexpr int HATE_WING_RUNG = 7;  // x128

inline float Roll(float min = 0, float max = MAX_ROLL) {
    return Random::Range(min, max);
}

/// Adds `value` percent of itself, as most battle percentages do.
inline double Grown(double base, double percent) {
    return base + base * percent / PERCENT;
}

/// The rung taken for a roll, from the top: its power of two, or -1 when none is reached. A ladder is ten
/// stats ten apart, each twice the last.
inline int TakeLadder(const StatMap& s, StatType first, float roll) {
    for (int rung = LADDER_RUNGS - 1; rung >= 0; --rung) {
        const auto stat = static_cast<StatType>(static_cast<int>(first) + LADDER_STEP * rung);
        if (s[stat] >= roll) {
            return rung;
        }
    }
    return -1;
}

/// The lowest and the highest power of a blow, before its roll between them.
struct PowerRange {
    double low = 0;
    double high = 0;
};

inline PowerRange PowerRangeOf(const StatMap& s, double strMin, double strMax) {
    const double low = (s[StatType::ADD_POWER] + s[StatType::ADD_MIN_POWER] + strMin) *
                       (1 + s[StatType::MOD_MIN_POWER] / PERCENT);
    const double high = s[StatType::ADD_POWER] +
                        (s[StatType::ADD_MAX_POWER] + strMax) * (1 + s[StatType::MOD_MAX_POWER] / PERCENT);
    return {low, high};
}

/// A roll between the two; the highest, with no roll, when they are the wrong way round.
inline double RollPower(PowerRange range) {
    if (range.low > range.high) {
        return range.high;
    }
    return range.low + (range.high - range.low) * Roll(0, 1);
}

inline double LadderShare(double base, int rung) {
    return rung < 0 ? 0 : base * std::pow(2.0, rung);
}

/// The strokes of hate and pain, both on the same damage, before the stroke multiplier. The top rung of hate
/// also sets the striker's wing off.
inline double HateAndPain(const StatMap& s, double damage, GamePlayer& striker) {
    const int hateRung = TakeLadder(s, StatType::STROKE_OF_HATE_CHANCE_X1, Roll());
    if (hateRung == HATE_WING_RUNG) {
        striker.Wing.TriggerWingSkill();
    }
    double hate = LadderShare(damage, hateRung);
    if (s[StatType::MOD_STOKE_OF_HATE] > 0) {
        hate *= 1 + s[StatType::MOD_STOKE_OF_HATE] * 0.01;
    }
    double pain = LadderShare(damage, TakeLadder(s, StatType::STROKE_OF_PAIN_CHANCE_X1, Roll()));
    if (s[StatType::MOD_STOKE_OF_PAIN] > 0) {
        pain *= 1 + s[StatType::MOD_STOKE_OF_PAIN] * 0.01;
    }
    return hate + pain;
}

/// A striker low on hit points may go mad and double its blow; the roll is drawn only then.
inline double WithMadness(const StatMap& s, const GamePlayer& striker, double damage) {
    if (striker.CurHp <= striker.GetMaxHp() * MADNESS_HP_SHARE &&
        s[StatType::STORKE_OF_MADNESS_CHANCE] > Roll()) {
        return damage * (1 + s[StatType::MOD_STORKE_OF_MADNESS] * 0.01) * 2;
    }
    return damage;
}

}  // namespace ember::DamageSteps
