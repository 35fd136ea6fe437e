/*
 * Checks the small caches that join a companion's table row with the record the server sends for
 * it. The row gives what is fixed, such as grade, lock and open time, and the record gives level
 * and count. Being held and being worn come from two separate records, each with its own update
 * call. The upgrade caches at the end read one level's row and look up its skill in the shared
 * tables.
 */
#include <gmock/gmock.h>

#include "player/models/carriage/CarriageCache.h"
#include "player/models/ego/EgoCache.h"
#include "player/models/soul/SoulCache.h"
#include "player/models/wing/WingCache.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember::Player {
namespace {

using namespace vantel;

using CompanionCacheTest = SessionTest;

// A cache without a row must answer each question without failing. It counts as open because it
// has no open time that could lie ahead.
TEST_F(CompanionCacheTest, APlaceholderAnswersAsNothingHeld) {
    const SoulCache placeholder;
    EXPECT_TRUE(placeholder.IsEmpty());
    EXPECT_FALSE(placeholder.HasSoul());
    EXPECT_FALSE(placeholder.IsEquip());
    EXPECT_TRUE(placeholder.IsOpen());
    EXPECT_EQ(placeholder.Id(), 0);
    EXPECT_EQ(placeholder.Grade(), 0);
    EXPECT_EQ(placeholder.Level(), 0);
    EXPECT_EQ(placeholder.Count(), 0);
    EXPECT_EQ(placeholder.OrbCount(), 0);
    EXPECT_EQ(placeholder.Name(), "");
    EXPECT_EQ(placeholder.ObtainedName(), "");
    EXPECT_FALSE(WingCache().IsLock());
}

TEST_F(CompanionCacheTest, AHeldCompanionReadsItsRecordAndIsWornOnlyWhileItHasAnEquipRecord) {
    WingData row;
    row.id = 4;
    row.grade = 2;
    row.isLock = true;
    row.orbCount = 2;
    WingCache wing(row);
    // The row alone does not make the wing a held one; that takes a server record.
    EXPECT_FALSE(wing.HasWing());

    const WingDto held{.wingId = 4, .count = 3, .level = 5};
    wing.UpdateServerData(held);
    wing.UpdateEquipData(held);
    EXPECT_TRUE(wing.HasWing());
    EXPECT_TRUE(wing.IsEquip());
    EXPECT_TRUE(wing.IsLock());
    EXPECT_FALSE(wing.IsEmpty());
    EXPECT_EQ(wing.Id(), 4);
    EXPECT_EQ(wing.Grade(), 2);
    EXPECT_EQ(wing.Level(), 5);
    EXPECT_EQ(wing.Count(), 3);
    EXPECT_EQ(wing.OrbCount(), 2);
    EXPECT_EQ(wing.ResName(), "qx_wing_4");
    EXPECT_EQ(wing.PrefabResName(), "wing_4");

    // Taking the wing off clears only the equip record, so it stays held.
    wing.UpdateEquipData(std::nullopt);
    EXPECT_FALSE(wing.IsEquip());
    EXPECT_TRUE(wing.HasWing());
}

// An empty time means open from the start. The other two lie far enough on either side of now that
// the clock does not decide the result.
TEST_F(CompanionCacheTest, ACompanionOpensAtItsOpenTime) {
    const struct {
        const char* openTime;
        bool open;
    } cases[] = {
        {"", true},
        {"2000-01-01T00:00:00", true},
        {"2999-01-01T00:00:00", false},
    };
    for (const auto& test : cases) {
        EgoData row;
        row.openTime = test.openTime;
        EXPECT_EQ(EgoCache(row).IsOpen(), test.open) << test.openTime;
    }
}

TEST_F(CompanionCacheTest, ALevelNamesItsCompanionAndFindsItsSkill) {
    VantelStaticData::Get().SetShared(SharedTables({{"soulSkillData", R"([{"id": 0}, {"id": 1}])"}}));
    CarriageUpgradeData row;
    row.carriageId = 7;
    // The first skill's id is 0, which names a skill as any other does.
    row.carriageSkillId = 0;
    const CarriageUpgradeCache level(row);
    EXPECT_EQ(level.CarriageId(), 7);
    EXPECT_EQ(level.ResName(), "qx_carriage_7");
    EXPECT_EQ(level.PrefabResName(), "carriage_7");
    ASSERT_NE(level.SoulSkillData(), nullptr);
    // Compares addresses: the cache points at the row in the shared table and makes no copy.
    EXPECT_EQ(level.SoulSkillData(), &SharedData().soulSkillData[0]);

    SoulUpgradeData none;
    // Only a negative id means no skill.
    none.soulSkillId = -1;
    EXPECT_EQ(SoulUpgradeCache(none).SoulSkillData(), nullptr);
}

TEST_F(CompanionCacheTest, ADemonGrowthReadsZeroUntilTheServerSendsIt) {
    DemonEgoCache growth;
    EXPECT_FALSE(growth.HasDemonEgo());
    EXPECT_EQ(growth.Grade(), 0);
    EXPECT_EQ(growth.TotalCurrencyAmount(), 0);

    DemonEgoDto sent(2, 3);
    // The constructor takes the grade first and then the level.
    sent.usedCurrencyAmount = 40;
    sent.totalCurrencyAmount = 90;
    growth.UpdateDData(sent);
    EXPECT_TRUE(growth.HasDemonEgo());
    EXPECT_EQ(growth.Grade(), 2);
    EXPECT_EQ(growth.Level(), 3);
    EXPECT_EQ(growth.UsedCurrencyAmount(), 40);
    EXPECT_EQ(growth.TotalCurrencyAmount(), 90);
}

}  // namespace
}  // namespace ember::Player
