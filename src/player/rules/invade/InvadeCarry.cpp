/*
 * Turns carrying capacity into whole loads of a currency, rounding down at each stage.
 */
#include "player/rules/invade/InvadeCarry.h"

#include <algorithm>
#include <cmath>

namespace ember {

namespace {

constexpr float PERCENT = 100;

int Loads(float capacity, float weight) {
    return weight > 0 ? static_cast<int>(std::floor(capacity / weight)) : 0;
}

}  // namespace

int InvadeCarry::BaseAmount() const {
    return Loads(static_cast<float>(invadeWeight), weight);
}

int InvadeCarry::ExpectedAmount() const {
    // For example, weight 2, base 100, flat 10.5 and 10 percent give 110, then 121, so 60 loads. A
    // pass buff of 0.25 plus 5 percent adds 18, making 78 before the stock cap.
    const float raised = static_cast<float>(invadeWeight) + std::trunc(weightUp);
    const float capacity = raised + std::floor(raised * weightUpPercent / PERCENT);
    const int amount = Loads(capacity, weight);
    const float bonusPercent = passRewardBuff * PERCENT + rewardUpPercent;
    const int bonus = static_cast<int>(std::floor(bonusPercent * static_cast<float>(amount) / PERCENT));
    return std::min(amount + bonus, targetStock);
}

}  // namespace ember
