/*
 * Tests the dark power ladder, a row of levels that are acquired in order, each with one of three
 * passives picked. The fixture replaces the shipped tables with three small rows, so that sums can
 * be worked out by hand. Acquired levels and picks belong to the tab in use; the rules turn them
 * into a passive list and then into the stats of the PASSIVE source. Tests change picks, reset or
 * switch tabs, and compare the result with a reloaded player, where the saved tab index has to be
 * set again before stats are read.
 */
#include "player/records/PlayerRecords.h"
#include "player/rules/dark_powers/DarkPowerRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/GrowthRows.h"
#include "tests/support/PlayerTest.h"
#include "ui/events/UIEventType.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int64_t BLUE_GEM = GameVariables::BlueGemItemId;
constexpr int64_t FIRST = 1;
constexpr int64_t SECOND = 2;
constexpr int64_t THIRD = 3;

class DarkPowerRulesTest : public PlayerTest {
protected:
    DarkPowerRulesTest() {
        using enum UserPassiveType;

        // Empties the table first, since PutRows adds to what is there and shipped rows would
        // lengthen the ladder.
        ReplaceRows(TableManager::DarkPowerInfoTable(), {});
        PutRows(TableManager::DarkPowerInfoTable(), {{.Id = FIRST,
                                                      .Order = 1,
                                                      .PassiveType1 = MOD_STR,
                                                      .PassiveLevel1 = 3,
                                                      .PassiveType2 = CRI_DMG,
                                                      .PassiveLevel2 = 1,
                                                      .PassiveType3 = LIFE_STEAL,
                                                      .PassiveLevel3 = 1,
                                                      .ActivateLevel = 50},
                                                     {.Id = SECOND,
                                                      .Order = 2,
                                                      .PassiveType1 = CRI_DMG,
                                                      .PassiveLevel1 = 1,
                                                      .PassiveType2 = MOD_STR,
                                                      .PassiveLevel2 = 2,
                                                      .PassiveType3 = MOVE_SPEED,
                                                      .PassiveLevel3 = 1,
                                                      .ActivateLevel = 60},
                                                     {.Id = THIRD,
                                                      .Order = 3,
                                                      .PassiveType1 = MOD_POWER,
                                                      .PassiveLevel1 = 1,
                                                      .PassiveType2 = MOD_POWER,
                                                      .PassiveLevel2 = 1,
                                                      .PassiveType3 = MOD_POWER,
                                                      .PassiveLevel3 = 1,
                                                      .ActivateLevel = 60}});
        // Values are per passive level. LIFE_STEAL and MOVE_SPEED get no row because no test
        // acquires them.
        ReplaceRows(TableManager::UserPassiveInfoTable(), {});
        PutRows(TableManager::UserPassiveInfoTable(), {{.Id = static_cast<int64_t>(MOD_STR), .Value = 1.5},
                                                       {.Id = static_cast<int64_t>(CRI_DMG), .Value = 10},
                                                       {.Id = static_cast<int64_t>(MOD_POWER), .Value = 2}});
        // High enough for all three rows, so that just the tests about the level requirement need
        // to lower it.
        records.userStatInfo.Level = 60;
        // Chooses the tab that the following calls read and write.
        powers.SetEquippedPassiveIndex(0);
    }

    // Picks strength twice, level 3 from the first row and level 2 from the second, and power once
    // from the third. The ids must go up in this order, as the ladder is climbed step by step.
    void AcquireAll() {
        ASSERT_TRUE(powers.AddDarkPower(FIRST, 0));
        ASSERT_TRUE(powers.AddDarkPower(SECOND, 1));
        ASSERT_TRUE(powers.AddDarkPower(THIRD, 0));
    }

    DarkPowerRules& powers = state.DarkPowers();
};

TEST_F(DarkPowerRulesTest, ALevelIsAcquiredOnceThePlayersLevelAllows) {
    // One below the ActivateLevel of the first row; 50 itself is enough.
    records.userStatInfo.Level = 49;
    EXPECT_FALSE(powers.CanAddDarkPower());
    ExpectNoChange([&] { EXPECT_FALSE(powers.AddDarkPower(FIRST, 0)); });
    EXPECT_FALSE(powers.IsMaxDarkPowerLevel());

    records.userStatInfo.Level = 50;
    EXPECT_TRUE(powers.CanAddDarkPower());
    // Picks run from 0 to 2, so 3 is refused even though the level could be acquired.
    ExpectNoChange([&] { EXPECT_FALSE(powers.AddDarkPower(FIRST, 3)); });
    ExpectChangesMarked([&] { EXPECT_TRUE(powers.AddDarkPower(FIRST, 0)); });
    // A level already held is not acquired again, not even with another pick.
    EXPECT_FALSE(powers.AddDarkPower(FIRST, 1));
    EXPECT_EQ(powers.GetLastDarkPowerId(), FIRST);
    // The next row asks for level 60 and the player stands at 50.
    EXPECT_FALSE(powers.CanAddDarkPower());

    records.userStatInfo.Level = 60;
    ASSERT_TRUE(powers.AddDarkPower(SECOND, 0));
    ASSERT_TRUE(powers.AddDarkPower(THIRD, 0));
    EXPECT_TRUE(powers.IsMaxDarkPowerLevel());
    EXPECT_FALSE(powers.CanAddDarkPower());
}

TEST_F(DarkPowerRulesTest, ALevelWhoseRowIsGoneDoesNotHideTheLadder) {
    constexpr int64_t GONE = 99;
    // An entry that has no table row, with an id above all the others. Taking the highest saved id
    // or the number of entries as progress would go wrong here: at the end there are four entries
    // for three rows.
    records.darkPowerMap.Add(GONE, {.DarkPowerId = GONE});
    ASSERT_TRUE(powers.AddDarkPower(FIRST, 0));
    EXPECT_EQ(powers.GetLastDarkPowerId(), FIRST);

    ASSERT_TRUE(powers.AddDarkPower(SECOND, 0));
    ASSERT_TRUE(powers.AddDarkPower(THIRD, 0));
    EXPECT_TRUE(powers.IsMaxDarkPowerLevel());
    EXPECT_FALSE(powers.CanAddDarkPower());
}

TEST_F(DarkPowerRulesTest, PicksOfOneTypeAddUp) {
    AcquireAll();

    // Levels of one type are added before the value is applied: (3 + 2) * 1.5 = 7.5 for strength
    // and 1 * 2 = 2 for power.
    EXPECT_THAT(powers.GetDarkPowerUserPassiveList(),
                ElementsAre(PassiveData{UserPassiveType::MOD_STR, 5, 7.5},
                            PassiveData{UserPassiveType::MOD_POWER, 1, 2}));
    EXPECT_EQ(powers.GetTotalPassiveStatValue(StatType::MOD_STR), 7.5);
    EXPECT_EQ(powers.GetTotalPassiveStatValue(StatType::MOD_POWER), 2);
    EXPECT_EQ(powers.GetUserPassive().At(UserPassiveType::MOD_STR).Level, 5);

    auto reloaded = Reloaded();
    // The stats of a reloaded player are compared after the saved tab has been selected again, as
    // at the start of the fixture.
    reloaded->DarkPowers().SetEquippedPassiveIndex(reloaded->Records().curEquippedPassiveTabIndex);
    EXPECT_EQ(reloaded->StatsOf(StatSource::PASSIVE), state.StatsOf(StatSource::PASSIVE));
}

TEST_F(DarkPowerRulesTest, APaidChangeOfPickSurvivesARestart) {
    AcquireAll();
    Give(BLUE_GEM, GameVariables::ChangeDarkPowerCost);

    ChangeDarkPowerError error{};
    // The first row moves from strength to critical damage. The second row keeps its strength
    // pick, so the total of 10 comes from one level of the first row alone.
    ExpectChangesMarked([&] { EXPECT_TRUE(powers.ChangeDarkPower(FIRST, 1, error)); });
    EXPECT_EQ(error, ChangeDarkPowerError::NONE);
    EXPECT_EQ(powers.GetTotalPassiveStatValue(StatType::CRI_DMG), 10);

    auto reloaded = Reloaded();
    reloaded->DarkPowers().SetEquippedPassiveIndex(reloaded->Records().curEquippedPassiveTabIndex);
    EXPECT_EQ(reloaded->DarkPowers().GetDarkPowerData(FIRST)->SelectedPassiveIndex, 1);
    EXPECT_EQ(reloaded->StatsOf(StatSource::PASSIVE), state.StatsOf(StatSource::PASSIVE));
}

TEST_F(DarkPowerRulesTest, AChangeIsRefusedWithItsReason) {
    using enum ChangeDarkPowerError;

    AcquireAll();
    // Just short of the cost. The other two refusals are therefore found before the gems are
    // counted: the same pick, and a level that is not held.
    Give(BLUE_GEM, 99);
    ChangeDarkPowerError error{};
    ExpectNoChange([&] { EXPECT_FALSE(powers.ChangeDarkPower(FIRST, 0, error)); });
    EXPECT_EQ(error, SAME_INDEX);
    EXPECT_FALSE(powers.ChangeDarkPower(FIRST, 2, error));
    EXPECT_EQ(error, NOT_ENOUGH_COST);
    EXPECT_FALSE(powers.ChangeDarkPower(77, 2, error));
    EXPECT_EQ(error, DONT_HAVE_DARK_POWER);

    // Three calls leave two notices, as NONE is no refusal to tell the player about.
    for (const auto refusal : {SAME_INDEX, NOT_ENOUGH_COST, NONE}) {
        powers.ShowChangeDarkPowerErrorNotice(refusal);
    }
    EXPECT_EQ(services.notices.size(), 2);
}

TEST_F(DarkPowerRulesTest, AResetEmptiesTheTabInUse) {
    AcquireAll();
    // The price follows the levels held in the tab: 150 for three and nothing once it is empty.
    EXPECT_EQ(powers.GetResetDarkPowerCost(), 150);

    ExpectChangesMarked([&] { powers.ResetDarkPower(); });
    EXPECT_EQ(powers.GetResetDarkPowerCost(), 0);
    EXPECT_THAT(powers.GetUserPassive().Values(), IsEmpty());
    EXPECT_EQ(state.StatsOf(StatSource::PASSIVE), StatMap());
}

TEST_F(DarkPowerRulesTest, ANewTabStartsAsACopyAndThenGoesItsOwnWay) {
    AcquireAll();
    Give(BLUE_GEM, 1000);

    // Acquiring the levels has already raised events; without clearing them the exact match below
    // would fail.
    services.events.clear();
    ExpectChangesMarked([&] { powers.SetEquippedPassiveIndex(1); });
    EXPECT_THAT(services.events, ElementsAre(UIEventType::EVENT_SET_EQUIP_PASSIVE_INDEX));
    EXPECT_EQ(powers.GetCurEquippedPassiveTabIndex(), 1);
    // Tab 1 was never used before, and the third level is in it at once, so the levels came over
    // from tab 0.
    EXPECT_TRUE(powers.HasDarkPower(THIRD));

    ChangeDarkPowerError error{};
    ASSERT_TRUE(powers.ChangeDarkPower(FIRST, 1, error));
    // Reads tab 0 while tab 1 is in use. Its strength is still level 5, so the tabs do not share
    // their picks after the copy.
    EXPECT_EQ(powers.GetDarkPowerUserPassiveList(0)[0].Type, UserPassiveType::MOD_STR);
    EXPECT_EQ(powers.GetDarkPowerUserPassiveList(0)[0].Level, 5);

    powers.ResetDarkPower();
    EXPECT_THAT(powers.GetDarkPowerUserPassiveList(1), IsEmpty());
    // A tab that was never opened yields an empty list instead of an error.
    EXPECT_THAT(powers.GetDarkPowerUserPassiveList(4), IsEmpty());

    // Tab 0 survived both the changed pick and the reset of tab 1.
    powers.SetEquippedPassiveIndex(0);
    EXPECT_EQ(powers.GetResetDarkPowerCost(), 150);
    EXPECT_EQ(powers.GetDarkPowerData(FIRST)->SelectedPassiveIndex, 0);

    // Tab indices start at 0, so the count itself is the first one out of range, and the call is
    // ignored.
    ExpectNoChange([&] { powers.SetEquippedPassiveIndex(GameVariables::MaxEquippedPassiveTabCount); });
}

TEST_F(DarkPowerRulesTest, ASnapshotSwitchesTabsInSilence) {
    AcquireAll();
    const auto snapshot = Snapshot();
    auto& snapshotServices = static_cast<RecordingServices&>(snapshot->Services());
    // Tab 2 is new as well, so this makes the copy too, but a snapshot must neither raise events
    // nor mark anything for saving.
    snapshot->DarkPowers().SetEquippedPassiveIndex(2);
    EXPECT_THAT(snapshotServices.events, IsEmpty());
    EXPECT_THAT(snapshotServices.marks, IsEmpty());
    EXPECT_EQ(snapshot->DarkPowers().GetLastDarkPowerId(), THIRD);
}

TEST_F(DarkPowerRulesTest, APickIsFoundByItsPassive) {
    int index = -1;
    EXPECT_TRUE(
        DarkPowerRules::GetDarkPowerSelectedIndexByPassiveType(SECOND, UserPassiveType::MOD_STR, index));
    EXPECT_EQ(index, 1);
    // The second row does not offer LIFE_STEAL. The answer is still true, with index 0 as the
    // fallback; false is left for an id without a row.
    EXPECT_TRUE(
        DarkPowerRules::GetDarkPowerSelectedIndexByPassiveType(SECOND, UserPassiveType::LIFE_STEAL, index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(DarkPowerRules::GetDarkPowerSelectedIndexByPassiveType(77, UserPassiveType::MOD_STR, index));

    // The two enums do not always use the same name, so the stat cannot be found by matching
    // names.
    EXPECT_EQ(DarkPowerRules::StatOfPassive(UserPassiveType::MOD_EVASION), StatType::MOD_EVA);
    EXPECT_EQ(DarkPowerRules::StatOfPassive(UserPassiveType::DOUBLE_CRITICAL_CHANCE),
              StatType::DOUBLE_CRITICAL_CHANCE);
}

}  // namespace
}  // namespace ember
