/*
 * Checks the climb through the tower: floors are booked strictly one after another, a reset sends
 * the player back to the bottom while the best floor stays, and that best opens a skip over the
 * lowest floors, which pays their drops. The fixture builds a tower of 30 floors whose bosses drop
 * one gem each, so the gems paid equal the floors skipped. Booking through SetLastOrdealStageId
 * pays no gems by itself, but the clears also open the buffs, which cost gems.
 */
#include "core/time/TimeManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/ordeal_dungeon/OrdealDungeonRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/DungeonRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StageRows.h"
#include "tests/support/OrdealBuffs.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum CanAddOrdealDungeonBuffErrorType;

constexpr int NORMAL = 1;
constexpr int64_t TOWER = 1400;
constexpr int64_t FIRST = GameVariables::OrdealDungeonNormalStageId;
constexpr int FLOORS = 30;
constexpr int64_t GEM = GameVariables::BlueGemItemId;
constexpr int64_t BOSS_DROPS = 7;

// Floor ids run without gaps from FIRST, so floor 1 is FIRST itself and floor 25 is FIRST + 24.
int64_t Floor(int number) {
    return FIRST + number - 1;
}

class OrdealDungeonRulesTest : public PlayerTest {
protected:
    OrdealDungeonRulesTest() {
        ReplaceRows(TableManager::ThemeInfoTable(), {});
        PutRows(
            TableManager::ThemeInfoTable(),
            {{.Id = TOWER, .ThemeContentsType = ThemeContentsType::ORDEAL_DUNGEON, .Difficulty = NORMAL}});
        // Each floor's boss drops a gem.
        PutRows(
            TableManager::DropInfoTable(),
            {{.Id = 1, .GroupNo = BOSS_DROPS, .ItemId = GEM, .MinCount = 1, .MaxCount = 1, .Chance = 100}});
        Table<StageInfoData> tower;
        for (int number = 1; number <= FLOORS; ++number) {
            tower.Add(Floor(number), {.Id = Floor(number),
                                      .ThemeId = TOWER,
                                      .StageNo = number,
                                      .BossDropItemGroupNo = BOSS_DROPS});
        }
        ReplaceRows(TableManager::StageInfoTable(), tower);
        UseTwoOrdealBuffLevels();
        // A third level behind a condition that two clears do not meet; the buff test relies on
        // the list from level 0 stopping before it.
        PutRows(TableManager::OrdealDungeonBuffInfoTable(),
                {{.Id = 3, .ActivateCondition = 9, .CostId = GEM, .CostValue = 30}});
    }

    // Starts at floor 1 each time. Floors already booked are out of order and ignored, so a second
    // climb may overlap the first without counting a floor twice.
    void Climb(int floors) {
        for (int number = 1; number <= floors; ++number) {
            ordeal.SetLastOrdealStageId(Floor(number));
        }
    }

    OrdealDungeonRules& ordeal = state.OrdealDungeon();
};

TEST_F(OrdealDungeonRulesTest, StagesAreBookedStrictlyInOrder) {
    EXPECT_EQ(ordeal.GetNextOrdealStageId(NORMAL), FIRST);
    ExpectNoChange([&] { ordeal.SetLastOrdealStageId(Floor(2)); });

    ExpectChangesMarked([&] { Climb(1); });
    ExpectNoChange([&] { ordeal.SetLastOrdealStageId(Floor(3)); });
    EXPECT_EQ(ordeal.GetNextOrdealStageId(NORMAL), Floor(2));

    Climb(FLOORS);
    // At the top there is no floor 31, so the next floor stays the last one. The count of 30 also
    // shows that floor 1, climbed twice here, was counted once.
    EXPECT_EQ(ordeal.GetNextOrdealStageId(NORMAL), Floor(FLOORS));
    EXPECT_EQ(ordeal.GetOrdealDungeonAccClearCount(), FLOORS);
}

TEST_F(OrdealDungeonRulesTest, AClearCountThatASaveHoldsAtItsTopStaysThere) {
    records.userSubDataInfo.OrdealDungeonAccClearCount = std::numeric_limits<int>::max();
    Climb(1);
    EXPECT_EQ(ordeal.GetOrdealDungeonAccClearCount(), std::numeric_limits<int>::max());
}

TEST_F(OrdealDungeonRulesTest, AResetKeepsTheBestAndOpensTheSkip) {
    Climb(25);
    ExpectChangesMarked([&] { ordeal.InitOrdealStageAll(OrdealDungeonResetType::Item); });

    EXPECT_EQ(ordeal.GetLastOrdealStageId(NORMAL), 0);
    EXPECT_EQ(ordeal.GetBestOrdealStageId(NORMAL), Floor(25));
    ASSERT_EQ(records.ordealDungeonResetLogMap.size(), 1u);
    // The log keeps the floor reached before the reset, so it has to be taken before the current
    // floor goes back to 0.
    EXPECT_EQ(records.ordealDungeonResetLogMap.Values().front().front().Floor, 25);

    std::vector<int64_t> skippable;
    EXPECT_TRUE(ordeal.CanSkipOrdealDungeon(NORMAL, skippable));
    EXPECT_EQ(skippable, (std::vector<int64_t>{Floor(1), Floor(2), Floor(3), Floor(4), Floor(5)}));

    Climb(4);
    // The skip ends at a floor set by the best one, not five above the current one: with a best of
    // 25 it ends at 5, so after four floors only floor 5 remains. The list is replaced, not
    // extended.
    EXPECT_TRUE(ordeal.CanSkipOrdealDungeon(NORMAL, skippable));
    EXPECT_EQ(skippable, (std::vector<int64_t>{Floor(5)}));
    ordeal.SetLastOrdealStageId(Floor(5));
    EXPECT_FALSE(ordeal.CanSkipOrdealDungeon(NORMAL, skippable));
}

// A floor without boss drops cannot be rolled, so it is not booked, and the floors above it cannot be booked
// in order: the skip offers and pays for the floors below it alone, and pays each floor once.
TEST_F(OrdealDungeonRulesTest, ASkipPaysForTheFloorsItBooksAndStopsAtOneWithoutBossDrops) {
    EditRow(TableManager::StageInfoTable(), Floor(3),
            [](StageInfoData& row) { row.BossDropItemGroupNo = 0; });
    Climb(25);
    ordeal.InitOrdealStageAll(OrdealDungeonResetType::Item);
    const int cleared = ordeal.GetOrdealDungeonAccClearCount();

    std::vector<int64_t> skippable;
    ASSERT_TRUE(ordeal.CanSkipOrdealDungeon(NORMAL, skippable));
    EXPECT_EQ(skippable, (std::vector<int64_t>{Floor(1), Floor(2)}));
    OrderedMap<int64_t, Decimal> drops;
    ASSERT_TRUE(ordeal.SkipOrdealDungeon(NORMAL, drops));
    EXPECT_EQ(ordeal.GetLastOrdealStageId(NORMAL), Floor(2));
    EXPECT_EQ(ordeal.GetOrdealDungeonAccClearCount(), cleared + 2);
    EXPECT_EQ(drops.At(GEM), 2);
    EXPECT_EQ(state.Items().GetItemCount(GEM), 2);

    // Floor 3 is now the next one, so nothing can be skipped although floors 4 and 5 have drops.
    ExpectNoChange([&] {
        EXPECT_FALSE(ordeal.CanSkipOrdealDungeon(NORMAL, skippable));
        EXPECT_FALSE(ordeal.SkipOrdealDungeon(NORMAL, drops));
    });

    // Once that floor is cleared by hand the skip goes on above it.
    ordeal.SetLastOrdealStageId(Floor(3));
    ASSERT_TRUE(ordeal.SkipOrdealDungeon(NORMAL, drops));
    EXPECT_EQ(ordeal.GetLastOrdealStageId(NORMAL), Floor(5));
    // Floors 1 and 2 gave two gems and floors 4 and 5 two more; the floor cleared by hand gave
    // none.
    EXPECT_EQ(state.Items().GetItemCount(GEM), 4);
}

TEST_F(OrdealDungeonRulesTest, TheMonthlyResetComesOnceAMonthToACharacterOlderThanTheMonth) {
    const DateTime january{2027, 1, 15};
    const DateTime december{2026, 12, 31, 23};
    TimeManager::SetServerTickByDateTime(january);
    // The argument is the time at which the character was created. Midnight on the first already
    // belongs to the month, so no reset is due, while an hour before it one is.
    EXPECT_FALSE(ordeal.IsMonthlyResetDue(DateTime{2027, 1, 1}));
    EXPECT_TRUE(ordeal.IsMonthlyResetDue(december));

    // A reset by the scroll is no monthly one.
    Climb(3);
    ordeal.InitOrdealStageAll(OrdealDungeonResetType::Item);
    EXPECT_TRUE(ordeal.IsMonthlyResetDue(december));

    // Nothing cleared logs no floor: the stored time still tells that this month's reset is made.
    ExpectChangesMarked([&] { ordeal.ResetMonthly(); });
    EXPECT_EQ(ordeal.GetNextOrdealStageId(NORMAL), FIRST);
    EXPECT_FALSE(ordeal.IsMonthlyResetDue(december));

    // One minute into February is enough: the calendar month counts, not the 17 days since the
    // last reset.
    TimeManager::SetServerTickByDateTime(DateTime{2027, 2, 1, 0, 1});
    EXPECT_TRUE(ordeal.IsMonthlyResetDue(december));
}

TEST_F(OrdealDungeonRulesTest, AMonthlyResetLoggedThisMonthStopsAnother) {
    TimeManager::SetServerTickByDateTime(DateTime{2027, 3, 10});
    // The log alone must stop the reset here, since no ResetMonthly call has stored a time.
    records.ordealDungeonResetLogMap["2027-03-02"].push_back({.ResetType = OrdealDungeonResetType::Monthly,
                                                              .ResetTime = DateTime{2027, 3, 2}.ToString(),
                                                              .Floor = 4});
    EXPECT_FALSE(ordeal.IsMonthlyResetDue(DateTime{2026, 5, 1}));

    // The key still names a day in March, so the entry's ResetTime decides; one that cannot be
    // read counts as no reset.
    records.ordealDungeonResetLogMap["2027-03-02"].front().ResetTime = "not a time";
    EXPECT_TRUE(ordeal.IsMonthlyResetDue(DateTime{2026, 5, 1}));
}

TEST_F(OrdealDungeonRulesTest, ASnapshotKeepsNoLogOfItsResets) {
    Climb(3);
    const auto snapshot = Snapshot();
    snapshot->OrdealDungeon().InitOrdealStageAll(OrdealDungeonResetType::Monthly);

    EXPECT_EQ(snapshot->OrdealDungeon().GetLastOrdealStageId(NORMAL), 0);
    EXPECT_EQ(snapshot->OrdealDungeon().GetBestOrdealStageId(NORMAL), Floor(3));
    EXPECT_TRUE(snapshot->Records().ordealDungeonResetLogMap.empty());
}

TEST_F(OrdealDungeonRulesTest, BuffsArePaidForAndOpenWithTheClears) {
    int64_t nextId = 0;
    CanAddOrdealDungeonBuffErrorType error = NONE;
    Give(GEM, 100);
    ExpectNoChange([&] { EXPECT_FALSE(ordeal.AddNextOrdealDungeonBuff(nextId, error)); });
    EXPECT_EQ(error, NOT_ENOUGH_LEVEL);

    Climb(2);
    std::vector<int64_t> levels;
    Decimal price;
    EXPECT_TRUE(ordeal.CanAddOrdealDungeonBuffAll(0, levels, price));
    // Level 3 would bring the price to 60, still within the 100 gems, so its condition ends the
    // list here and not the price.
    EXPECT_EQ(levels, (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(price, 30);

    ExpectChangesMarked([&] { EXPECT_TRUE(ordeal.AddNextOrdealDungeonBuff(nextId, error)); });
    EXPECT_TRUE(ordeal.AddNextOrdealDungeonBuff(nextId, error));
    EXPECT_EQ(CountOf(GEM), 70);
    EXPECT_EQ(ordeal.GetOrdealDungeonBuffStatValue(StatType::ADD_STR), 12);

    Give(GEM, 0);
    EXPECT_TRUE(ordeal.CanAddOrdealDungeonBuffAll(2, levels, price));
    // Asked from level 2 the list names level 3 with its price, though from 0 it stopped before
    // it: the next level is listed even when its clears are missing.
    EXPECT_EQ(levels, (std::vector<int64_t>{3}));
    EXPECT_EQ(price, 30);
    EXPECT_FALSE(ordeal.CanAddOrdealDungeonBuffAll(3, levels, price));
}

}  // namespace
}  // namespace ember
