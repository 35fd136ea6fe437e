#include "player/rules/summons/SummonRules.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using SummonLevelsTest = PlayerTest;

TEST_F(SummonLevelsTest, ExperienceRaisesOneLevelAtATimeAndEndsAtTheTop) {
    SummonRules& summons = state.Summons();

    ExpectChangesMarked([&] { summons.AddGachaExp(GachaType::DOLL, 1300); });
    EXPECT_EQ(summons.GetGachaLevel(GachaType::DOLL), 1);
    EXPECT_EQ(summons.GetGachaExp(GachaType::DOLL), 900);
    EXPECT_EQ(summons.GetGachaLevel(GachaType::RUNE), 0);

    summons.SetGachaLevel(GachaType::DOLL, 9);
    summons.AddGachaExp(GachaType::DOLL, 204'800);
    EXPECT_EQ(summons.GetGachaLevel(GachaType::DOLL), 10);
    EXPECT_EQ(summons.GetGachaExp(GachaType::DOLL), 0);

    ExpectNoChange([&] {
        summons.AddGachaExp(GachaType::DOLL, 1);
        summons.SetGachaLevel(GachaType::DOLL, 3);
    });
}

}  // namespace
}  // namespace ember
