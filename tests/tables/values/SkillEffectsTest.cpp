/*
 * Checks how an effect's value grows with its level, for growth factors on both sides of one.
 */
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/values/SkillEffects.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

using SkillEffectsTest = EngineTest;

TEST_F(SkillEffectsTest, AValueGrowsEvenlyUnlessItsFactorIsAboveOne) {
    // At level 4 even growth gives 10 + 3 * 5 = 25; the 55 for factor 1.5 fits 10 + 15 * 3, with
    // 1.5 cubed (3.375) cut to 3.
    const std::pair<double, double> valueByFactor[] = {{2, 130}, {1.5, 55}, {1, 25}, {0.5, 25}};
    for (const auto& [factor, value] : valueByFactor) {
        PutRows(TableManager::EffectInfoTable(),
                {{.Id = 10, .Value1 = 10, .AddValue1 = 5, .ModAddValue = factor}});

        EXPECT_EQ(CommonGame::GetEffectValue(10, 1), 10) << factor;
        EXPECT_EQ(CommonGame::GetEffectValue(10, 4), value) << factor;
    }
    EXPECT_EQ(CommonGame::GetEffectValue(11, 4), 0);
}

}  // namespace
}  // namespace ember
