/*
 * Checks RelicRules against a small relic table that replaces the loaded one, covering level-ups,
 * refusal reasons, stats and the ticket reset. The fixture saves each relic at level 0; the tests
 * then move relics through SetLevel or LevelUpRelic and read back levels, error codes, stat totals
 * and item counts. Table rows and saved records meet through the relic id, which is built from
 * type and level, so a record changes level by getting another id. Neither a level-up nor a reset
 * takes its price: stones and ticket are expected to be still there afterwards.
 */
#include "player/records/PlayerRecords.h"
#include "player/rules/relics/RelicRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/RelicRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int64_t STONE = 7701;
constexpr int64_t TICKET = GameVariables::ResetRelicTicketId;
constexpr int CROWN = 1;
constexpr int CHALICE = 2;
constexpr int MIRROR = 3;  // Opens once the crown is at its top.

/// Three relics of five levels, 0 to 4, where leaving level n costs n + 1 stones.
class RelicRulesTest : public PlayerTest {
protected:
    RelicRulesTest() {
        Table<RelicInfoData> rows;
        for (const int type : {CROWN, CHALICE, MIRROR}) {
            for (int level = 0; level < 5; ++level) {
                const int64_t id = RelicRules::GetRelicIdByTypeAndLevel(type, level);
                // The second stat starts above level 2, so a relic at level 3 gives 30 ADD_POWER
                // and 1 CRI_DMG. Below that its type is NONE, although its value is still 1.
                rows.Add(id, {.Id = id,
                              .RelicType = type,
                              .Level = level,
                              .costId = STONE,
                              .CostValue = level + 1.0,
                              .StatType1 = StatType::ADD_POWER,
                              .StatValue1 = 10.0 * level,
                              .StatType2 = level > 2 ? StatType::CRI_DMG : StatType::NONE,
                              .StatValue2 = 1,
                              .ActivateRelicType = type == MIRROR ? CROWN : 0});
            }
        }
        ReplaceRows(TableManager::RelicInfoTable(), rows);
        for (const int type : {CROWN, CHALICE, MIRROR}) {
            records.relicMap.Set(
                type, {.RelicType = type, .RelicId = RelicRules::GetRelicIdByTypeAndLevel(type, 0)});
        }
    }

    // Writes the level directly, past price and activation checks, and so has to rebuild the relic
    // stats itself. The type must be one that the fixture has saved.
    void SetLevel(int type, int level) {
        records.relicMap.At(type).RelicId = RelicRules::GetRelicIdByTypeAndLevel(type, level);
        relics.UpdateRelicStat();
    }

    RelicRules& relics = state.Relics();
};

TEST_F(RelicRulesTest, ALevelIsPaidForByTheCaller) {
    LevelUpRelicErrorType error{};
    ExpectNoChange([&] { EXPECT_FALSE(relics.LevelUpRelic(CROWN, error)); });
    EXPECT_EQ(error, LevelUpRelicErrorType::NOT_ENOUGH_COST);
    EXPECT_FALSE(relics.IsOpenedRelic(CROWN));

    Give(STONE, 1);
    ExpectChangesMarked([&] { EXPECT_TRUE(relics.LevelUpRelic(CROWN, error)); });
    EXPECT_EQ(relics.GetUserRelicLevel(CROWN), 1);
    EXPECT_TRUE(relics.IsOpenedRelic(CROWN));
    EXPECT_EQ(relics.GetRelicStatValue(StatType::ADD_POWER), 10);
    // The stone is required for the level-up but not removed by it; spending it is left to the
    // caller.
    EXPECT_EQ(CountOf(STONE), 1);

    auto reloaded = Reloaded();
    // Stats are derived from the records, so the reloaded state rebuilds them before the two are
    // compared.
    reloaded->Relics().UpdateRelicStat();
    EXPECT_EQ(reloaded->StatsOf(StatSource::RELIC), state.StatsOf(StatSource::RELIC));
}

TEST_F(RelicRulesTest, ALevelUpIsCheckedInOrder) {
    using enum LevelUpRelicErrorType;

    LevelUpRelicErrorType error{};
    // No relic is saved under type 9. The refusal leaves the error at NONE, so callers must test
    // the returned bool and not the error alone.
    EXPECT_FALSE(relics.CanLevelUpRelic(9, error));
    EXPECT_EQ(error, NONE);

    // Plenty of stones keep the price from being the reason for any refusal below. The crown
    // stands one level short of its top, which is not enough to open the mirror.
    Give(STONE, 100);
    SetLevel(CROWN, 3);
    EXPECT_FALSE(relics.CanLevelUpRelic(MIRROR, error));
    EXPECT_EQ(error, NOT_ACTIVATE);
    EXPECT_TRUE(relics.IsLockedRelic(MIRROR));

    ASSERT_TRUE(relics.LevelUpRelic(CROWN, error));
    EXPECT_TRUE(relics.IsMaxRelicLevel(CROWN));
    EXPECT_FALSE(relics.CanLevelUpRelic(CROWN, error));
    EXPECT_EQ(error, MAX_LEVEL);
    EXPECT_FALSE(relics.IsLockedRelic(MIRROR));
    EXPECT_TRUE(relics.CanLevelUpRelic(MIRROR, error));

    // An id without a table row is reported as its own error, separate from a relic at its top
    // level.
    records.relicMap.At(CHALICE).RelicId = 999;
    EXPECT_FALSE(relics.CanLevelUpRelic(CHALICE, error));
    EXPECT_EQ(error, TABLE_ERROR);
}

TEST_F(RelicRulesTest, CostsAndStatsComeFromTheRows) {
    EXPECT_EQ(RelicRules::GetLevelUpRelicCost(CROWN, 2), 3);
    // A level without a row is priced at the largest Decimal instead of zero, so a missing row
    // can't make a level free.
    EXPECT_EQ(RelicRules::GetLevelUpRelicCost(CROWN, 9), Decimal::MaxValue());
    EXPECT_THAT(RelicRules::GetRelicStatDataList(CROWN, 3),
                ElementsAre(StatData{StatType::ADD_POWER, 30}, StatData{StatType::CRI_DMG, 1}));
    EXPECT_THAT(RelicRules::GetRelicStatDataList(CROWN, 9), IsEmpty());

    // Level 0 has a stat of value 0, which adds nothing.
    EXPECT_EQ(state.StatsOf(StatSource::RELIC), StatMap());
}

TEST_F(RelicRulesTest, ARelicRowThatTheSaveKeepsUnderASecondTypeGivesOnce) {
    SetLevel(CROWN, 4);
    // Both entries now carry the same relic id. The crown's 40 must be counted once, not summed to
    // 80; the other two relics are at level 0 and add 0.
    records.relicMap.Set(9, records.relicMap.At(CROWN));

    relics.UpdateRelicStat();
    EXPECT_EQ(relics.GetRelicStatValue(StatType::ADD_POWER), 40);
}

TEST_F(RelicRulesTest, AResetRefundsWhatWasPaidAboveTheFirstLevel) {
    SetLevel(CROWN, 1);
    SetLevel(CHALICE, 1);
    SetLevel(MIRROR, 4);
    Give(STONE, 0);
    Give(TICKET, 1);

    RelicRules::Refunds refunds;
    ResetRelicErrorType error{};
    ExpectChangesMarked([&] { EXPECT_TRUE(relics.ResetRelicUpgradeValue(refunds, error)); });
    // The mirror went from level 1 to 4 for 2 + 3 + 4 stones. The single stone for leaving level 0
    // is not refunded, because relics go back to level 1, and the crown and chalice are there
    // already.
    EXPECT_EQ(refunds.At(STONE), 2 + 3 + 4);
    EXPECT_EQ(CountOf(STONE), 9);
    EXPECT_EQ(CountOf(TICKET), 1);  // The caller uses it.
    for (const int type : {CROWN, CHALICE, MIRROR}) {
        EXPECT_EQ(relics.GetUserRelicLevel(type), 1);
    }
    EXPECT_EQ(relics.GetRelicStatValue(StatType::ADD_POWER), 30);
}

TEST_F(RelicRulesTest, ARelicWhoseRowIsGoneDoesNotHoldBackTheReset) {
    // The table ends at level 4, so this id has no row. The reset passes over the crown and leaves
    // its id as it was, while the mirror is still refunded and lowered.
    const int64_t gone = RelicRules::GetRelicIdByTypeAndLevel(CROWN, 9);
    records.relicMap.At(CROWN).RelicId = gone;
    SetLevel(MIRROR, 4);
    Give(TICKET, 1);

    RelicRules::Refunds refunds;
    ResetRelicErrorType error{};
    EXPECT_TRUE(relics.ResetRelicUpgradeValue(refunds, error)) << EnumName(error);
    EXPECT_EQ(refunds.At(STONE), 2 + 3 + 4);
    EXPECT_EQ(relics.GetUserRelicLevel(MIRROR), 1);
    EXPECT_EQ(records.relicMap.At(CROWN).RelicId, gone);
}

TEST_F(RelicRulesTest, AResetNeedsATicketAndARelicAboveTheFirstLevel) {
    using enum ResetRelicErrorType;

    RelicRules::Refunds refunds;
    ResetRelicErrorType error{};
    // The crown has something to refund here, so the lack of a ticket is the only thing that can
    // stop the reset.
    SetLevel(CROWN, 3);
    ExpectNoChange([&] { EXPECT_FALSE(relics.ResetRelicUpgradeValue(refunds, error)); });
    EXPECT_EQ(error, DONT_HAVE_TICKET);

    Give(TICKET, 1);
    // With a ticket in hand, the crown at level 1 and the others at 0 leave nothing to lower.
    SetLevel(CROWN, 1);
    ExpectNoChange([&] { EXPECT_FALSE(relics.ResetRelicUpgradeValue(refunds, error)); });
    EXPECT_EQ(error, DONT_HAVE_RELIC_FOR_RESET);
    EXPECT_TRUE(refunds.empty());

    relics.ShowResetRelicUpgradeValueNotice(DONT_HAVE_RELIC_FOR_RESET);
    relics.ShowLevelUpRelicErrorNotice(LevelUpRelicErrorType::NOT_ACTIVATE);
    relics.ShowLevelUpRelicErrorNotice(LevelUpRelicErrorType::NONE);
    // Three calls leave two notices, since NONE has nothing to tell.
    EXPECT_EQ(services.notices.size(), 2);
}

}  // namespace
}  // namespace ember
