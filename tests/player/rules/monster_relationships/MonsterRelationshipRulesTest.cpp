/*
 * Runs the monster relationship rules against small tables and checks upgrades, composing, stats,
 * summon draws and the reading of out-of-range saved values. The fixture replaces the rows before
 * a test body starts, and a test then acts through the rules or writes player records directly.
 * Direct writes bypass the rules, so tests that read stat totals after one recompute them first. A
 * bond's id is its tier times 1000 plus its order: 2003 is the third bond of tier 2, and dividing
 * a drawn id by 1000 gives its tier.
 */
#include <climits>
#include <limits>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "player/rules/monster_relationships/MonsterRelationshipRules.h"
#include "player/stats/StatRebuild.h"
#include "tables/GameVariables.h"
#include "tables/rows/MonsterRelationshipRows.h"
#include "tables/rows/SummonRows.h"
#include "tests/support/CountingServices.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum StatType;

constexpr int64_t GOLD = GameVariables::MonsterRelationshipUpgradeCostId;
constexpr int TIERS = 3;

// Three tiers of four bonds; each grade adds one more of its grade's number to ADD_STR.
constexpr int MAX_GRADE = GameVariables::MaxMonsterRelationshipGrade;

// Both tables are emptied before rows are put in, because the highest summon level and the next
// bond in line depend on which rows exist. A leftover row would shift the expected results.
class MonsterRelationshipRulesTest : public PlayerTest {
protected:
    MonsterRelationshipRulesTest() {
        ReplaceRows(TableManager::MonsterRelationshipInfoTable(), {});
        for (int tier = 1; tier <= TIERS; ++tier) {
            for (int order = 1; order <= 4; ++order) {
                // Grades 4 and 5 get no stat here, and grade 6 adds ADD_DEX instead of ADD_STR.
                // The tier buff is 100 at grade 1 and grows by 10 for each grade above it, so a
                // lowest grade of 3 gives 120.
                PutRows(TableManager::MonsterRelationshipInfoTable(),
                        {{.Id = MonsterRelationshipRules::GetMonsterRelationshipId(tier, order),
                          .Tier = tier,
                          .Order = order,
                          .StatType1 = ADD_STR,
                          .StatValue1 = 1,
                          .StatType2 = ADD_STR,
                          .StatValue2 = 2,
                          .StatType3 = ADD_STR,
                          .StatValue3 = 3,
                          .StatType6 = ADD_DEX,
                          .StatValue6 = 6,
                          .BuffStatType = ADD_HP,
                          .BuffStatValue = 100,
                          .AddBuffStatValue = 10}});
            }
        }
        ReplaceRows(TableManager::GachaLevelInfoTable(), {});
        // One tier per level makes the tier of a draw certain although the order within it stays
        // random. Level 0 yields tier 2 and level 1 yields tier 3, so a drawn id shows which level
        // was used.
        PutRows(
            TableManager::GachaLevelInfoTable(),
            {{.Id = 1, .Type = GachaType::MONSTER_RELATIONSHIP, .Level = 0, .GradeOrTier = 2, .Chance = 1},
             {.Id = 2, .Type = GachaType::MONSTER_RELATIONSHIP, .Level = 1, .GradeOrTier = 3, .Chance = 1}});
    }

    // Replaces the whole record, so nothing from an earlier call for the same id remains. No
    // bounds are applied, which lets tests plant grades such as -1 or 1000, and stat totals stay
    // as they were until UpdateMonsterRelationshipStat runs.
    void Own(int64_t id, int grade, int count) {
        records.monsterRelationshipMap.Set(id, {});
        records.monsterRelationshipMap.At(id).Id = id;
        records.monsterRelationshipMap.At(id).Grade = grade;
        records.monsterRelationshipMap.At(id).Count = count;
    }

    MonsterRelationshipRules& bonds = state.MonsterRelationships();
    // The rules write the reason for a refusal into these. They are reused by several calls within
    // a test, so each is read right after the call that was refused.
    CanGachaMonsterRelationshipErrorType gachaError{};
    CanUpgradeMonsterRelationErrorType upgradeError{};
    CanComposeMonsterRelationErrorType composeError{};
};

TEST_F(MonsterRelationshipRulesTest, TheFirstCopyIsGradeOneAndTheEleventhPaysForAnUpgrade) {
    ExpectChangesMarked([&] { bonds.AddMonsterRelationshipValue(1002); });
    EXPECT_EQ(bonds.GetMonsterRelationshipGrade(1002), 1);
    EXPECT_EQ(bonds.GetMonsterRelationshipStatValue(ADD_STR), 1);

    // The first copy became the bond itself and is not a spare. These ten are the whole material
    // for grade 1 to 2, which is why the count is 0 after the upgrade.
    for (int copy = 0; copy < 10; ++copy) {
        bonds.AddMonsterRelationshipValue(1002);
    }
    Give(GOLD, 15'000'000);
    ExpectChangesMarked([&] { EXPECT_TRUE(bonds.UpgradeMonsterRelationship(1002, upgradeError)); });
    EXPECT_EQ(bonds.GetMonsterRelationshipCount(1002), 0);
    EXPECT_EQ(CountOf(GOLD), 0);
    // Stats of the grades passed add up: 1 from grade 1 and 2 from grade 2.
    EXPECT_EQ(bonds.GetMonsterRelationshipStatValue(ADD_STR), 1 + 2);
}

TEST_F(MonsterRelationshipRulesTest, AnUpgradeIsRefusedInOrder) {
    // This bond lacks spares and gold as well, so the error shows that the top grade is tested
    // before either of them.
    Own(3001, GameVariables::MaxMonsterRelationshipGrade, 0);
    ExpectNoChange([&] { EXPECT_FALSE(bonds.UpgradeMonsterRelationship(3001, upgradeError)); });
    EXPECT_EQ(upgradeError, CanUpgradeMonsterRelationErrorType::IS_MAX_GRADE);

    Own(3002, 5, 500);
    // The prices checked in these tests fit 10,000,000 per tier plus 5,000,000 per grade: 3 x
    // 10,000,000 + 5 x 5,000,000 = 55,000,000. With 500 spares at hand, gold is all that is
    // missing.
    EXPECT_EQ(bonds.GetMonsterRelationshipUpgradeCost(3002), 55'000'000);
    EXPECT_FALSE(bonds.CanUpgradeMonsterRelationship(3002, upgradeError));
    EXPECT_EQ(upgradeError, CanUpgradeMonsterRelationErrorType::NOT_ENOUGH_COST);
    EXPECT_FALSE(bonds.CanUpgradeMonsterRelationship(3003, upgradeError));
    EXPECT_EQ(upgradeError, CanUpgradeMonsterRelationErrorType::DONT_HAVE_MONSTER);
    // An id without a table row is priced at the largest Decimal, not at zero, so an unknown bond
    // can't look free.
    EXPECT_EQ(bonds.GetMonsterRelationshipUpgradeCost(9999), Decimal::MaxValue());
}

TEST_F(MonsterRelationshipRulesTest, FiveSparesAtTheTopGradeMakeTheNextBond) {
    Own(1004, 6, 5);
    int64_t next = 0;
    ExpectChangesMarked([&] { EXPECT_TRUE(bonds.ComposeMonsterRelationship(1004, next, composeError)); });
    // Order 4 is the last of its tier, so the next bond is the first of the tier above. Within a
    // tier only the order rises, as with 2002 and 2003 below.
    EXPECT_EQ(next, 2001);
    EXPECT_EQ(bonds.GetMonsterRelationshipGrade(2001), 1);
    EXPECT_EQ(bonds.GetMonsterRelationshipGrade(1004), 6);

    Own(2002, 6, 5);
    EXPECT_TRUE(bonds.ComposeMonsterRelationship(2002, next, composeError));
    EXPECT_EQ(next, 2003);

    Own(3004, 6, 50);
    ExpectNoChange([&] { EXPECT_FALSE(bonds.ComposeMonsterRelationship(3004, next, composeError)); });
    EXPECT_EQ(composeError, CanComposeMonsterRelationErrorType::IS_LAST_MONSTER);
    EXPECT_FALSE(bonds.GetNextMonsterRelationshipId(3004, next));
    // At the very last bond the output is set to the given id, so callers must go by the returned
    // bool and not by whether the output changed.
    EXPECT_EQ(next, 3004);

    Own(3003, 5, 50);
    EXPECT_FALSE(bonds.CanComposeMonsterRelationship(3003, composeError));
    EXPECT_EQ(composeError, CanComposeMonsterRelationErrorType::IS_NOT_MAX_GRADE);
}

TEST_F(MonsterRelationshipRulesTest, ComposingAllTakesAFewStepsHoweverManySparesASaveHolds) {
    // 1001 and 1002 are at the top grade; 1003 is owned below it, so the chain stops there.
    struct Case {
        int spares;
        int nextSpares;
        std::map<int64_t, int> left;
        std::vector<int64_t> made;
    };
    // Five spares make one of the next bond. In the first case 500,003 spares make 100,000 and
    // leave 3, and those make 20,000 of 1003. In the third, two new copies would lift 1002 to one
    // past INT_MAX. The count stops at INT_MAX instead, which leaves 2 after division by 5, where
    // the uncapped sum would leave 3. Each made bond is listed once, whatever the number of
    // copies.
    const Case cases[] = {
        {500'003, 0, {{1001, 3}, {1002, 0}, {1003, 20'000}}, {1002, 1003}},
        {INT_MAX, 0, {{1001, 2}, {1002, 4}, {1003, 85'899'345}}, {1002, 1003}},
        {10, INT_MAX - 1, {{1001, 0}, {1002, 2}, {1003, 429'496'729}}, {1002, 1003}},
        {4, 0, {{1001, 4}, {1002, 0}, {1003, 0}}, {}},
    };
    // Bounds the saves by a constant, so composing copy by copy, which would need 100,000 steps in
    // the first case, fails the test.
    constexpr int MOST_MARKS = 12;
    for (const Case& c : cases) {
        auto counting = std::make_unique<CountingServices>();
        // The reference is taken before the move because the pointer is null afterwards. The
        // player then owns the object, so the reference is used only while the player lives.
        CountingServices& counted = *counting;
        PlayerState player{std::move(counting)};
        for (const auto& [id, grade, count] :
             {std::tuple{1001, MAX_GRADE, c.spares}, std::tuple{1002, MAX_GRADE, c.nextSpares},
              std::tuple{1003, 3, 0}}) {
            player.MonsterRelationships().AddMonsterRelationshipValue(id);
            player.Records().monsterRelationshipMap.At(id).Grade = grade;
            player.Records().monsterRelationshipMap.At(id).Count = count;
        }
        // Setting up the bonds can mark saves too, so counting starts afresh here.
        counted.saves = 0;

        EXPECT_EQ(player.MonsterRelationships().ComposeAllMonsterRelationships(), c.made) << c.spares;
        ASSERT_LE(counted.saves, MOST_MARKS) << c.spares;
        for (const auto& [id, count] : c.left) {
            EXPECT_EQ(player.MonsterRelationships().GetMonsterRelationshipCount(id), count)
                << c.spares << " " << id;
        }
    }
}

TEST_F(MonsterRelationshipRulesTest, AFullTierAddsABuffOfItsLowestGrade) {
    for (const auto& [id, grade] : std::vector<std::pair<int64_t, int>>{{1001, 3}, {1002, 5}, {1003, 6}}) {
        Own(id, grade, 0);
    }
    StatData buff;
    // Tier 1 still lacks 1004. With false the call succeeds but yields an empty stat, and with
    // true it yields the base buff even though the tier is incomplete.
    EXPECT_TRUE(bonds.GetMonsterRelationshipBuffStat(1, false, buff));
    EXPECT_EQ(buff, StatData());
    EXPECT_TRUE(bonds.GetMonsterRelationshipBuffStat(1, true, buff));
    EXPECT_EQ(buff, (StatData{ADD_HP, 100}));

    Own(1004, 4, 0);
    bonds.UpdateMonsterRelationshipStat();
    // The grades are now 3, 5, 6 and 4. The lowest is 3, two above grade 1, hence two steps of 10.
    EXPECT_EQ(bonds.GetMonsterRelationshipStatValue(ADD_HP), 100 + 2 * 10);
    EXPECT_FALSE(bonds.GetMonsterRelationshipBuffStat(9, true, buff));
}

TEST_F(MonsterRelationshipRulesTest, ASavedGradePastTheTopGivesTheStatsOfTheTop) {
    Own(1001, MAX_GRADE, 0);
    const std::vector<StatData> top = bonds.GetMonsterRelationshipStatList(1001);
    // The list holds one entry per grade, including those whose stat the rows leave unset.
    ASSERT_EQ(top.size(), MAX_GRADE);
    for (const int saved : {MAX_GRADE + 1, 1'000'000}) {
        Own(1001, saved, 0);
        EXPECT_EQ(bonds.GetMonsterRelationshipStatList(1001), top) << saved;
    }
}

TEST_F(MonsterRelationshipRulesTest, EveryDrawRaisesTheSummonLevelTowardsTheLast) {
    SummonData result;
    for (int draw = 0; draw < 2999; ++draw) {
        // Level 0 needs 3000 draws, so none of these 2999 may leave tier 2. An ASSERT ends the
        // test at the first failure instead of repeating it thousands of times.
        ASSERT_TRUE(bonds.GachaMonsterRelationship(result, gachaError));
        ASSERT_EQ(result.Id / 1000, 2);
    }
    EXPECT_TRUE(bonds.GachaMonsterRelationship(result, gachaError));
    EXPECT_EQ(bonds.GetMonsterRelationshipGachaLevel(), 1);
    EXPECT_EQ(bonds.GetMonsterRelationshipGachaExp(), 0);
    EXPECT_EQ(bonds.GetMaxMonsterRelationshipGachaExp(), 4500);

    ExpectChangesMarked([&] { EXPECT_TRUE(bonds.GachaMonsterRelationship(result, gachaError)); });
    EXPECT_EQ(result.Id / 1000, 3);
}

/// The published chances weigh the tier first, then the bond's order within it, as a draw does.
TEST_F(MonsterRelationshipRulesTest, TheSummonChancesWeighEachTierAndThenEachOrderInIt) {
    constexpr int LEVEL = 2;
    PutRows(
        TableManager::GachaLevelInfoTable(),
        {{.Id = 3, .Type = GachaType::MONSTER_RELATIONSHIP, .Level = LEVEL, .GradeOrTier = 2, .Chance = 3},
         {.Id = 4, .Type = GachaType::MONSTER_RELATIONSHIP, .Level = LEVEL, .GradeOrTier = 3, .Chance = 1}});
    // Tier 2 has 3 of the 4 tier weights, so 75 percent, and orders 1 to 4 weigh 4, 3, 2 and 1 out
    // of 10. Bond 2001 thus gets 75 x 0.4 = 30, and bond 3004 gets 25 x 0.1 = 2.5.
    const std::vector<std::tuple<int, int, double>> expected = {
        {2, 1, 30}, {2, 2, 22.5}, {2, 3, 15}, {2, 4, 7.5}, {3, 1, 10}, {3, 2, 7.5}, {3, 3, 5}, {3, 4, 2.5}};

    const std::vector<BondChance> chances = MonsterRelationshipRules::GetSummonChances(LEVEL);

    ASSERT_EQ(chances.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& [tier, order, percent] = expected[i];
        ASSERT_NE(chances[i].bond, nullptr) << i;
        EXPECT_EQ(chances[i].bond->Id, MonsterRelationshipRules::GetMonsterRelationshipId(tier, order)) << i;
        EXPECT_DOUBLE_EQ(chances[i].percent, percent) << i;
    }
    EXPECT_TRUE(MonsterRelationshipRules::GetSummonChances(LEVEL + 1).empty());
}

TEST_F(MonsterRelationshipRulesTest, TheLastLevelDrawsOnWithoutCountingTheDraws) {
    records.userSubDataInfo.MonsterRelationshipGachaLevel = 1;
    // One short of the 4500 that level 1 asks for, so a counted draw would show up as a change or
    // as a level 2 that has no rows.
    records.userSubDataInfo.MonsterRelationshipGachaExp = 4499;
    EXPECT_EQ(MonsterRelationshipRules::GetMaxMonsterRelationshipGachaLevel(), 1);
    ExpectNoChange([&] { bonds.AddMonsterRelationshipGachaExp(); });
    SummonData result;
    EXPECT_TRUE(bonds.GachaMonsterRelationship(result, gachaError));
    EXPECT_EQ(result.Id / 1000, 3);
    EXPECT_EQ(bonds.GetMonsterRelationshipGachaLevel(), 1);

    // A saved level past the last, as the level once rose to, draws as the last.
    for (const int saved : {2, 1000}) {
        records.userSubDataInfo.MonsterRelationshipGachaLevel = saved;
        EXPECT_EQ(bonds.GetMonsterRelationshipGachaLevel(), 1) << saved;
        ASSERT_TRUE(bonds.GachaMonsterRelationship(result, gachaError)) << saved;
        EXPECT_EQ(result.Id / 1000, 3) << saved;
    }

    ReplaceRows(TableManager::GachaLevelInfoTable(), {});
    ExpectNoChange([&] { EXPECT_FALSE(bonds.GachaMonsterRelationship(result, gachaError)); });
    EXPECT_EQ(gachaError, CanGachaMonsterRelationshipErrorType::TABLE_ERROR);
}

TEST_F(MonsterRelationshipRulesTest, ASavedExperienceAtTheTopOfItsCountStillRaisesTheLevel) {
    constexpr int TOP = std::numeric_limits<int>::max();
    records.userSubDataInfo.MonsterRelationshipGachaExp = TOP;
    const int need = bonds.GetMaxMonsterRelationshipGachaExp();
    bonds.AddMonsterRelationshipGachaExp();
    EXPECT_EQ(bonds.GetMonsterRelationshipGachaLevel(), 1);
    // Level 0 takes 3000, leaving 2,147,480,648. The expectation subtracts before it adds, since
    // TOP + 1 would overflow an int.
    EXPECT_EQ(bonds.GetMonsterRelationshipGachaExp(), TOP - need + 1);
}

TEST_F(MonsterRelationshipRulesTest, ASnapshotAndAReloadCountTheSameStats) {
    for (int order = 1; order <= 4; ++order) {
        bonds.AddMonsterRelationshipValue(MonsterRelationshipRules::GetMonsterRelationshipId(2, order));
    }
    Own(1001, 3, 0);
    bonds.UpdateMonsterRelationshipStat();

    for (const auto& copy : {Snapshot(), Reloaded()}) {
        RebuildStatSources(*copy);
        EXPECT_EQ(copy->StatsOf(StatSource::MONSTER_RELATIONSHIP),
                  state.StatsOf(StatSource::MONSTER_RELATIONSHIP));
    }
    // Only tier 2 is complete, and its lowest grade is 1, so the buff is the bare 100. Tier 1 has
    // a single bond and adds none.
    EXPECT_EQ(bonds.GetMonsterRelationshipStatValue(ADD_HP), 100);
}

TEST_F(MonsterRelationshipRulesTest, AHighTiersUpgradeCostsItsWholePrice) {
    constexpr int TIER = 300;
    const int64_t id = MonsterRelationshipRules::GetMonsterRelationshipId(TIER, 1);
    PutRows(TableManager::MonsterRelationshipInfoTable(), {{.Id = id, .Tier = TIER, .Order = 1}});
    Own(id, 5, 0);
    // The price is above INT_MAX (2,147,483,647), so it comes out whole only if it is worked out
    // in a type wider than int.
    EXPECT_EQ(bonds.GetMonsterRelationshipUpgradeCost(id), Decimal(int64_t{3'025'000'000}));
}

// A save is outside input: a grade that no upgrade reaches is priced as the nearest that one does.
TEST_F(MonsterRelationshipRulesTest, ASavedGradeIsPricedAsAGradeThatTheTablesGive) {
    constexpr int MAX_GRADE = GameVariables::MaxMonsterRelationshipGrade;
    Own(1001, MAX_GRADE, 0);
    const Decimal topCost = bonds.GetMonsterRelationshipUpgradeCost(1001);
    Own(1001, 0, 0);
    const Decimal bottomCost = bonds.GetMonsterRelationshipUpgradeCost(1001);

    for (const int grade : {MAX_GRADE + 1, 1000, std::numeric_limits<int>::max()}) {
        Own(1001, grade, 0);
        EXPECT_EQ(bonds.GetMonsterRelationshipGrade(1001), MAX_GRADE) << grade;
        EXPECT_EQ(bonds.GetMonsterRelationshipUpgradeCost(1001), topCost) << grade;
    }
    for (const int grade : {-1, std::numeric_limits<int>::min()}) {
        Own(1001, grade, 0);
        EXPECT_EQ(bonds.GetMonsterRelationshipGrade(1001), 0) << grade;
        EXPECT_EQ(bonds.GetMonsterRelationshipUpgradeCost(1001), bottomCost) << grade;
    }
}

TEST_F(MonsterRelationshipRulesTest, ASavedGradeBelowTheBottomUpgradesAsTheBottom) {
    const int copies = MonsterRelationshipRules::GetNeedMaterialCountForMonsterRelationshipUpgrade(0);
    for (const int grade : {-1, std::numeric_limits<int>::min()}) {
        // The record and the gold are renewed in each pass because the upgrade uses both up. Ten
        // million is the tier 1 price at grade 0, and the result must be grade 1, not the saved
        // number plus one.
        Own(1001, grade, copies);
        Give(GOLD, 10'000'000);
        EXPECT_TRUE(bonds.UpgradeMonsterRelationship(1001, upgradeError)) << grade;
        EXPECT_EQ(bonds.GetMonsterRelationshipGrade(1001), 1) << grade;
        EXPECT_EQ(bonds.GetMonsterRelationshipCount(1001), 0) << grade;
    }
}

}  // namespace
}  // namespace ember
