/*
 * Works out a beaten fighter's odds of revival and the hit points it comes back with, as plain
 * arithmetic that keeps no state.
 */
#include "battle/flow/PvpRules.h"

#include <algorithm>
#include <cmath>

namespace ember::PvpRules {

namespace {

constexpr float PERCENT = 100;
constexpr float MIN_HP_SHARE = 0.1F;
constexpr float REVIVAL_HP_SHARE = 0.2F;

}  // namespace

double ResurrectionChance(double chance, double winnerReduction, double loserResistance,
                          int resurrectionCount) {
    // The reduction is taken in single precision, as the fighters' stats are.
    const float reduction = static_cast<float>(winnerReduction) - static_cast<float>(loserResistance);
    // Resistance above the reduction adds nothing. Chance 60, reduction 30 and resistance 10 leave
    // 40, then 20 after one revival.
    double result = std::max(chance - std::max(static_cast<double>(reduction), 0.0), 0.0);
    if (resurrectionCount > 0) {
        result /= std::pow(2.0, resurrectionCount);
    }
    return result;
}

float ResurrectionHpRatio(float winnerHpReduction) {
    // A reduction of 95 is floored to 0.1, giving 0.02 of the maximum.
    return std::max(1 - winnerHpReduction / PERCENT, MIN_HP_SHARE) * REVIVAL_HP_SHARE;
}

}  // namespace ember::PvpRules
