/*
 * Checks the estimate of what a raid carries off, which is the load divided by the currency's
 * weight, cut to whole units, raised by the reward bonus and capped by the target's stock.
 */
#include <gtest/gtest.h>

#include "player/rules/invade/InvadeCarry.h"

namespace ember {
namespace {

constexpr InvadeCarry RAIDER{.invadeWeight = 100,
                             .weight = 2.5f,
                             .weightUp = 20,
                             .weightUpPercent = 10,
                             .passRewardBuff = 0.1f,
                             .rewardUpPercent = 5,
                             .targetStock = 1000};

TEST(InvadeCarryTest, AbilitiesRaiseTheLoadAndTheBonusAddsOnTop) {
    // The base leaves the abilities out: 100 / 2.5 is 40.
    EXPECT_EQ(RAIDER.BaseAmount(), 40);
    // 120 of load, 132 with the percent, 52 loads, and 15% of them more.
    EXPECT_EQ(RAIDER.ExpectedAmount(), 59);
}

TEST(InvadeCarryTest, NoRaidTakesMoreThanTheTownHoldsAndAWeightlessCurrencyNothing) {
    InvadeCarry raider = RAIDER;
    raider.targetStock = 30;
    EXPECT_EQ(raider.ExpectedAmount(), 30);
    // A weight of zero yields 0 and must never reach the division.
    raider.weight = 0;
    EXPECT_EQ(raider.BaseAmount(), 0);
    EXPECT_EQ(raider.ExpectedAmount(), 0);
}

TEST(InvadeCarryTest, WithoutAbilitiesTheExpectedLoadIsTheBase) {
    const InvadeCarry plain{.invadeWeight = 100, .weight = 3, .targetStock = 1000};
    EXPECT_EQ(plain.ExpectedAmount(), plain.BaseAmount());
    EXPECT_EQ(plain.BaseAmount(), 33);
}

}  // namespace
}  // namespace ember
