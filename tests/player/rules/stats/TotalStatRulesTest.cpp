/*
 * Checks how TotalStatRules adds up the stats of many sources and derives a player's power from
 * them. The tests write values into single sources with StatsOf and read totals that differ in the
 * sources they take. GetUserFinalPower works the power out on request, whereas GetUserBattlePower
 * returns what UpdateUserBattlePower last stored. Several tests repeat the sums on a Snapshot of
 * the player, which has its own stats and treats weak ones differently.
 */
#include "player/rules/character/CharacterRules.h"
#include "player/rules/stats/BattlePower.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/rules/store/StoreRules.h"
#include "tables/rows/DollRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum StatType;

constexpr double NEW_CHARACTER_POWER = 10.308425;

class TotalStatRulesTest : public PlayerTest {
protected:
    /// Gives every stat a value that its neighbours lack, so that a mix-up shows.
    static double PowerWithAllStatsFrom(PlayerState& owner, int least) {
        for (const StatType type : EnumValues<StatType>()) {
            // Values repeat after 23 types, so two types next to each other differ. With a least
            // value of 200 they run from 200 to 222.
            owner.StatsOf(StatSource::BASE).Set(type, least + static_cast<int>(type) % 23);
        }
        return owner.TotalStats().GetUserFinalPower();
    }

    TotalStatRules& totals = state.TotalStats();
};

TEST_F(TotalStatRulesTest, EachTotalTakesItsOwnSources) {
    for (const StatSource source : EnumValues<StatSource>()) {
        // At 1 per source, a total tells how many sources it takes. The 1000 of EFFECT stands out
        // in any total that includes it.
        state.StatsOf(source).Set(ADD_POWER, source == StatSource::EFFECT ? 1000 : 1);
    }

    EXPECT_EQ(totals.GetUserOriginalStat(ADD_POWER), 32);
    EXPECT_EQ(totals.GetTotalStatForUI(ADD_POWER), 44);
    // The battle total is the 44 of the screens plus the 1000 of the effects. The map below has a
    // single entry, so stats without a value are left out of it.
    EXPECT_EQ(totals.GetTotalBattleStat(ADD_POWER), 1044);
    EXPECT_THAT(totals.GetTotalBattleStatMap().Entries(), testing::ElementsAre(StatData{ADD_POWER, 1044}));
}

TEST_F(TotalStatRulesTest, TheMonthlyPassShowsOnlyOnTheScreens) {
    state.Store().SetMonthlyPassBuyTime(services.ServerTimeTick());

    EXPECT_THAT(totals.GetTotalStatMapForUI().Entries(),
                testing::ElementsAre(StatData{GOLD_AMOUNT_UP, 50}, StatData{MOD_EXP_UP, 50},
                                     StatData{DROP_ITEM_CHANCE_UP, 50}));
    // The 50 percent of the pass is added for display, and the battle total stays without it.
    EXPECT_EQ(totals.GetTotalBattleStat(GOLD_AMOUNT_UP), 0);
}

TEST_F(TotalStatRulesTest, ThePowerIsStoredAndAnnouncedOnlyWhenItIsUpdated) {
    // Collecting has to begin before the updates, since the list is what shows that the silent one
    // sent nothing.
    const auto& changes = services.Collect<UpdateUserPowerEventData>();
    state.Character().UpdateCharacterBaseStat();
    EXPECT_NEAR(totals.GetUserFinalPower(), NEW_CHARACTER_POWER, 1e-9);
    // The power can be worked out already, but nothing has stored it yet.
    EXPECT_EQ(totals.GetUserBattlePower(), 0);

    ExpectChangesMarked([&] { totals.UpdateUserBattlePower(false); });
    EXPECT_TRUE(changes.empty());

    // A final damage of 100 percent from a relic doubles the power. The 500 from EFFECT must not
    // count, or the next power would be more than twice the old one.
    state.StatsOf(StatSource::RELIC).Set(FINAL_DMG, 100);
    state.StatsOf(StatSource::EFFECT).Set(FINAL_DMG, 500);
    totals.UpdateUserBattlePower(true);
    ASSERT_EQ(changes.size(), 1);
    // The event carries the power stored by the silent update as the old value, so that update did
    // take effect.
    EXPECT_NEAR(changes[0].CurPower, NEW_CHARACTER_POWER, 1e-9);
    EXPECT_NEAR(changes[0].NextPower, 2 * NEW_CHARACTER_POWER, 1e-9);
    EXPECT_EQ(totals.GetUserBattlePower(), changes[0].NextPower);
}

TEST_F(TotalStatRulesTest, EveryStatHasItsWeightInThePowerAndChancesAreCapped) {
    const auto snapshot = Snapshot();

    // The quotient is compared with 1 to get a relative tolerance. Neighbouring doubles of this
    // size lie 32 apart, so an absolute one of 1e-9 would demand the very same bits.
    EXPECT_NEAR(PowerWithAllStatsFrom(state, 200) / 1.8729442705e+17, 1, 1e-9);
    // With strong stats the live player and the snapshot agree, unlike in the test for weak stats
    // below.
    EXPECT_DOUBLE_EQ(PowerWithAllStatsFrom(*snapshot, 200), totals.GetUserFinalPower());
    EXPECT_EQ(totals.GetBattlePowerStatMap().Entries().size(), 55);
}

TEST_F(TotalStatRulesTest, StatsPastAnyPlayKeepThePowerAndItsFiguresFinite) {
    constexpr double HUGE_STAT = 1e200;
    const auto snapshot = Snapshot();
    for (PlayerState* owner : {&state, snapshot.get()}) {
        for (const StatType type : EnumValues<StatType>()) {
            owner->StatsOf(StatSource::BASE).Set(type, HUGE_STAT);
        }
        // Two factors of 1e200 already exceed the range of a double, so the power is held at the
        // largest finite value and does not become infinite.
        EXPECT_EQ(owner->TotalStats().GetUserFinalPower(), std::numeric_limits<double>::max());
        for (const StatData& stat : owner->TotalStats().GetBattlePowerStatMap().Entries()) {
            EXPECT_TRUE(std::isfinite(stat.Value)) << EnumName(stat.Type);
        }

        // A huge negative stat among huge positive ones could lead to minus infinity or to no
        // number at all, so the other end is checked too.
        owner->StatsOf(StatSource::BASE).Set(ADD_HP, -HUGE_STAT);
        EXPECT_TRUE(std::isfinite(owner->TotalStats().GetUserFinalPower()));
    }
}

TEST_F(TotalStatRulesTest, OnlyASnapshotLosesPowerForWeakStats) {
    // The same stats from 1 to 23 go into both players, so the gap between the two results comes
    // from the way a snapshot is rated.
    EXPECT_NEAR(PowerWithAllStatsFrom(state, 1), 405.950878792, 1e-6);
    EXPECT_NEAR(PowerWithAllStatsFrom(*Snapshot(), 1), -37.7632555751, 1e-6);
}

TEST_F(TotalStatRulesTest, OnlyAttributesConvert) {
    // One point of luck gives 10 health and half a point of accuracy. Health is no attribute and
    // converts to an empty stat.
    EXPECT_EQ(GetRawStatFromOriginal({ADD_LUK, 100}).first, (StatData{ADD_HP, 1000}));
    EXPECT_EQ(GetRawStatFromOriginal({ADD_LUK, 100}).second, (StatData{ADD_ACC, 50}));
    EXPECT_EQ(GetRawStatFromOriginal({ADD_HP, 100}).first, StatData{});
}

TEST_F(TotalStatRulesTest, ADollsPowerLeavesOutTheOtherDollsAndTheCompanions) {
    constexpr int64_t DOLL = 880001;
    PutRows(TableManager::DollInfoTable(), {{.Id = DOLL, .StatType1 = FINAL_DMG, .StatValue1 = 100}});
    state.Character().UpdateCharacterBaseStat();
    // These two values would raise the power well beyond the expected figure if GetDollPower
    // counted them. What remains is the new character, doubled by the doll's own 100 percent.
    state.StatsOf(StatSource::DOLL).Set(ADD_POWER, 500);
    state.StatsOf(StatSource::SOUL).Set(ADD_POWER, 500);

    EXPECT_NEAR(totals.GetDollPower(DOLL, 1), 2 * NEW_CHARACTER_POWER, 1e-9);
}

TEST_F(TotalStatRulesTest, SummonLevelsGiveFinalDamage) {
    records.userSubDataInfo.DollGachaLevel = 3;
    records.userSubDataInfo.RuneGachaLevel = 1;
    records.userSubDataInfo.AttackSkillGachaLevel = 10;
    totals.UpdateGachaLevelStat();
    // The second update must replace the first. Adding to it would give 944 and not 472.
    totals.UpdateGachaLevelStat();

    EXPECT_EQ(totals.GetGachaStatValue(FINAL_DMG), 72 + 20 + 380);
}

}  // namespace
}  // namespace ember
