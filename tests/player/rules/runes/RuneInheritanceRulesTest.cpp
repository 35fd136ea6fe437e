/*
 * Checks how a rune takes in the options of another as an inherited set, what that costs, what a
 * removed set pays back and when the limit on sets can be broken. InheritRuneOption checks the
 * target, its price and the material, then uses the material up, but leaves the payment to its
 * caller; RemoveInheritStat pays its refund out itself. Up to the fifteenth set the price is gold
 * by level, and past it the price comes from the rows of accessoryInheritUpgradeData. One fixture
 * runs over the shipped tables, the other replaces the two limit tables with small ones whose
 * numbers the cases below rely on.
 */
#include "core/time/TimeManager.h"
#include "player/records/PlayerRecords.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tests/player/rules/runes/RuneTest.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Over the shipped tables.
class InheritanceTest : public RuneTest {
protected:
    /// A fully upgraded rune that has inherited this many sets.
    int64_t Target(int sets, int breakLevel = 0) {
        // OwnFull leaves the rune at the top upgrade and SUNGOLD_RING has grade 5, so what can
        // still refuse this target is its number of sets or the price.
        const int64_t dbKey = OwnFull(SUNGOLD_RING, {{StatType::ADD_STR, 20}});
        // Each set is a list with the one id of ADD_STR at level 1. Enough for the price and the
        // limit, which go by the number of sets.
        RuneOf(dbKey).InheritStatIdList.assign(sets,
                                               {RuneRules::GetRuneStatIdByStatType(StatType::ADD_STR, 1)});
        RuneOf(dbKey).BreakLevel = breakLevel;
        return dbKey;
    }

    // Drops the yes or no and keeps the reason, which is NONE when the rune may inherit.
    CanInheritRuneOptionErrorType TargetError(int64_t dbKey) {
        CanInheritRuneOptionErrorType error{};
        inheritance.CanInheritRuneOption(dbKey, error);
        return error;
    }

    CanUseInheritRuneMaterialErrorType MaterialError(int64_t dbKey) {
        CanUseInheritRuneMaterialErrorType error{};
        inheritance.CanUseInheritRuneMaterial(dbKey, error);
        return error;
    }

    /// Takes in one more set and pays for it as the inheritance screen does, then takes that set out
    /// again. Gives back the gold that it paid and the gold that came back.
    std::pair<Decimal, Decimal> Cycle(int64_t dbKey) {
        // Read before the new set goes in. Sets are added at the end, so this count is also the
        // index of the new set, which the removal below uses.
        const int level = inheritance.GetInheritLevel(dbKey);
        std::vector<std::pair<int64_t, Decimal>> price{{GOLD, inheritance.GetRuneInheritCost(dbKey)}};
        // From the fifteenth set on, the listed materials take the place of the gold by level.
        // With 15 sets the index is 0, the row of the sixteenth set; Clamped keeps an index past
        // the last row on that row. Without rows the price by level stays.
        if (const auto& bands = shared.accessoryInheritUpgradeData;
            level >= GameVariables::MaxRuneInheritLevel && !bands.empty()) {
            const auto& band = bands.Clamped(level - GameVariables::MaxRuneInheritLevel);
            price.clear();
            for (size_t index = 0; index < band.materialCurrencyKeys.size(); ++index) {
                price.emplace_back(band.materialCurrencyKeys[index], band.materialCurrencyAmounts[index]);
            }
        }
        // Sums gold alone, because the refund it is compared with is gold too.
        Decimal paid;
        for (const auto& [itemId, amount] : price) {
            // The price has to be in the bag before InheritRuneOption, which refuses a target
            // whose price cannot be met.
            Give(itemId, amount);
            paid += itemId == GOLD ? amount : Decimal();
        }

        CanInheritRuneOptionErrorType targetError{};
        CanUseInheritRuneMaterialErrorType materialError{};
        const int64_t material = OwnFull(SUNGOLD_RING, {{StatType::ADD_DEX, 20}});
        EXPECT_TRUE(inheritance.InheritRuneOption(dbKey, material, targetError, materialError))
            << EnumName(targetError) << " " << EnumName(materialError);
        // InheritRuneOption has spent nothing, so the price is taken here. Without this the gold
        // would still be there and the cycle would not be what a player goes through.
        for (const auto& [itemId, amount] : price) {
            state.Items().UseItem(itemId, amount, LogSourceType::accessory);
        }

        Decimal refund;
        CanRemoveInheritStatErrorType error{};
        EXPECT_TRUE(inheritance.RemoveInheritStat(dbKey, level, refund, error));
        return {paid, refund};
    }
};

using ShippedInheritanceTest = InheritanceTest;

TEST_F(ShippedInheritanceTest, NoSetTakenInAndOutPaysBackWhatItCost) {
    // Starts from the limit without any break, so the loop covers those sets even when the table
    // has no rows.
    int lastLevel = GameVariables::MaxRuneInheritLevel;
    for (const auto& limitBreak : shared.accessoryLimitBreakData) {
        lastLevel = std::max(lastLevel, limitBreak.maxInherit);
    }
    // The row count serves as the break level, which puts the target at the last limit break and
    // keeps the higher sets from being refused.
    const int topBreak = static_cast<int>(shared.accessoryLimitBreakData.size());

    // Runs from the first set to the last one allowed, with a new target each time. The comparison
    // is strict, so a set that cost no gold would fail as well, even with a refund of 0.
    for (int sets = 0; sets < lastLevel; ++sets) {
        const auto [paid, refund] = Cycle(Target(sets, topBreak));
        EXPECT_LT(refund, paid) << "the set after " << sets;
    }
}

/// Two sets past the fifteenth, which the server lists.
class RuneInheritanceRulesTest : public InheritanceTest {
protected:
    RuneInheritanceRulesTest() {
        // One break raises the limit from 15 to 17 sets, two raise it to 19.
        Edit(shared.accessoryLimitBreakData, [](auto& rows) {
            rows = {{.breakLevel = 1, .maxInherit = 17}, {.breakLevel = 2, .maxInherit = 19}};
        });
        // The sixteenth set costs 1000 gold and 3 shards, the seventeenth lists no materials. Both
        // rows belong to break level 1 and none to level 2, which the limit break case counts on.
        Edit(shared.accessoryInheritUpgradeData, [](auto& rows) {
            rows = {{.breakLevel = 1,
                     .inheritEfficiency = 0.25f,
                     .inheritLevel = 16,
                     .materialCurrencyAmounts = {1000, 3},
                     .materialCurrencyKeys = {static_cast<int>(GOLD), static_cast<int>(SHARD)}},
                    {.breakLevel = 1, .inheritEfficiency = 0.25f, .inheritLevel = 17}};
        });
    }
};

TEST_F(RuneInheritanceRulesTest, EachSetCostsMoreGold) {
    const int64_t dbKey = Target(0);
    EXPECT_EQ(inheritance.GetRuneInheritCost(dbKey), 100'000'000);
    // Adds one empty set. The price goes by the number of sets, not by what is in them: with one
    // set held, the second costs 2 x 100,000,000.
    RuneOf(dbKey).InheritStatIdList.resize(1);
    EXPECT_EQ(inheritance.GetRuneInheritCost(dbKey), 200'000'000);
    EXPECT_EQ(RuneInheritanceRules::GetRuneInheritCostByLevel(15), 1'500'000'000);
    // Three billion no longer fits in 32 bits, so the price must not be worked out in an int.
    EXPECT_EQ(RuneInheritanceRules::GetRuneInheritCostByLevel(30), Decimal(3'000'000'000));
}

TEST_F(RuneInheritanceRulesTest, TheTargetIsCheckedInOrder) {
    using enum CanInheritRuneOptionErrorType;

    EXPECT_EQ(TargetError(77), DONT_HAVE_RUNE);
    // No gold has been given yet, so this and the next reason also show that the price is looked
    // at last.
    EXPECT_EQ(TargetError(Target(15)), IS_MAX_INHERIT_LEVEL);
    EXPECT_EQ(TargetError(OwnFull(JADE_RING, {})), IS_NOT_VALID_GRADE);

    const int64_t dbKey = Target(0);
    // One level short of the top is already refused. With the level put right, the missing gold is
    // what remains.
    RuneOf(dbKey).Upgrade = 29;
    EXPECT_EQ(TargetError(dbKey), IS_NOT_MAX_UPGRADE_VALUE);
    RuneOf(dbKey).Upgrade = 30;
    EXPECT_EQ(TargetError(dbKey), NOT_ENOUGH_COST);
    Give(GOLD, 100'000'000);
    EXPECT_EQ(TargetError(dbKey), NONE);
}

TEST_F(RuneInheritanceRulesTest, ABrokenLimitCostsTheServersMaterials) {
    using enum CanInheritRuneOptionErrorType;

    // At 15 sets with one break the next set is the sixteenth, which costs 1000 gold and 3 shards.
    const int64_t dbKey = Target(15, 1);
    EXPECT_EQ(TargetError(dbKey), NOT_ENOUGH_COST);
    Give(GOLD, 1000);
    // The first material short gives NOT_ENOUGH_COST and the second NOT_ENOUGH_COST2. The gold is
    // there now, so the shards are what is missing.
    EXPECT_EQ(TargetError(dbKey), NOT_ENOUGH_COST2);

    inheritance.ShowCanInheritRuneOptionErrorTypeNotice(NOT_ENOUGH_COST2);
    EXPECT_THAT(services.lackingItems, ElementsAre(SHARD));

    Give(SHARD, 3);
    Give(GOLD, 1000);
    EXPECT_EQ(TargetError(dbKey), NONE);
    // One break allows 17 sets, and this rune already has them.
    EXPECT_EQ(TargetError(Target(17, 1)), IS_MAX_INHERIT_LEVEL);

    // A snapshot stops every rune at fifteen.
    const auto snapshot = Snapshot();
    CanInheritRuneOptionErrorType error{};
    EXPECT_FALSE(snapshot->RuneInheritance().CanInheritRuneOption(dbKey, error));
    EXPECT_EQ(error, IS_MAX_INHERIT_LEVEL);
}

TEST_F(RuneInheritanceRulesTest, TheMaterialIsCheckedInOrder) {
    using enum CanUseInheritRuneMaterialErrorType;

    // Key 0 stands for an empty choice and has its own reason, apart from a key that no rune has.
    EXPECT_EQ(MaterialError(0), NOT_SELECTED);
    EXPECT_EQ(MaterialError(77), DONT_HAVE_RUNE);
    EXPECT_EQ(MaterialError(OwnFull(JADE_RING, {})), IS_NOT_VALID_GRADE);

    // This ring has a fitting grade. Its obstacles are put up and taken away one at a time, so
    // every reason comes from a single cause; no gold is needed, as the price is a matter of the
    // target.
    const int64_t dbKey = OwnFull(HEARTFIRE_RING, {});
    RuneOf(dbKey).Upgrade = 12;
    EXPECT_EQ(MaterialError(dbKey), IS_NOT_MAX_UPGRADE_VALUE);
    RuneOf(dbKey).Upgrade = 30;
    equipment.LockUserRune(dbKey, true);
    EXPECT_EQ(MaterialError(dbKey), IS_LOCKED);
    equipment.LockUserRune(dbKey, false);
    equipment.EquipRune(dbKey);
    EXPECT_EQ(MaterialError(dbKey), IS_EQUIPPED);
    equipment.UnEquipRune(dbKey);
    EXPECT_EQ(MaterialError(dbKey), NONE);
}

TEST_F(RuneInheritanceRulesTest, TheMaterialsOptionsBecomeASet) {
    Give(GOLD, 100'000'000);
    const int64_t target = Target(0);
    // The target is worn so that its stats count in the totals read below, which InheritRuneOption
    // has to bring up to date itself.
    ASSERT_TRUE(equipment.EquipRune(target));
    const int64_t material = OwnFull(HEARTFIRE_RING, {{StatType::ADD_STR, 20},
                                                      {StatType::ADD_DEX, 13},
                                                      {StatType::ADD_ACC, 7},
                                                      {StatType::ADD_EVA, 20},
                                                      {StatType::CRI_DMG, 2}});
    // A set that the material had inherited is not passed on: 10001 is missing from the ids
    // expected below.
    RuneOf(material).InheritStatIdList = {{10001}};

    CanInheritRuneOptionErrorType targetError{};
    CanUseInheritRuneMaterialErrorType materialError{};
    ExpectChangesMarked(
        [&] { EXPECT_TRUE(inheritance.InheritRuneOption(target, material, targetError, materialError)); });

    EXPECT_FALSE(runes.HasRune(material));
    // An id joins an option type and its level: ADD_STR at 20 is 10020, ADD_DEX at 13 is 30013.
    // The order is that of the material's options.
    EXPECT_THAT(RuneOf(target).InheritStatIdList.back(),
                ElementsAre(10020, 30013, 2000007, 4000020, 5010002));
    // An inherited option counts at half: 20 of the target's own and 20 x 0.5 from the set. For
    // ADD_DEX that is 13 x 0.5 = 6.5.
    EXPECT_EQ(runes.GetRuneTotalStat(StatType::ADD_STR), 20 + 10);
    EXPECT_EQ(runes.GetRuneTotalStat(StatType::ADD_DEX), 6.5);
    EXPECT_EQ(CountOf(GOLD), 100'000'000);  // The caller pays.
}

TEST_F(RuneInheritanceRulesTest, TheEstimatedPowerFollowsASetTakenInAndOut) {
    Give(GOLD, 100'000'000);
    const int64_t target = Target(0);
    const int64_t material = OwnFull(HEARTFIRE_RING, {{StatType::ADD_STR, 20}});
    // The power of a rune is kept once worked out, so reading it here makes sure that there is an
    // old value which both calls below must replace.
    const double before = runes.GetRunePower(target, GameVariables::MaxRuneUpgradeLevel);

    CanInheritRuneOptionErrorType targetError{};
    CanUseInheritRuneMaterialErrorType materialError{};
    ASSERT_TRUE(inheritance.InheritRuneOption(target, material, targetError, materialError));
    EXPECT_GT(runes.GetRunePower(target, GameVariables::MaxRuneUpgradeLevel), before);

    Decimal refund;
    CanRemoveInheritStatErrorType removeError{};
    // The target began without sets, so the new one is at index 0. With it gone, the power must be
    // exactly what it was.
    ASSERT_TRUE(inheritance.RemoveInheritStat(target, 0, refund, removeError));
    EXPECT_EQ(runes.GetRunePower(target, GameVariables::MaxRuneUpgradeLevel), before);
}

TEST_F(RuneInheritanceRulesTest, ARefusedInheritanceKeepsTheMaterial) {
    using enum CanInheritRuneOptionErrorType;

    Give(GOLD, 100'000'000);
    const int64_t target = Target(0);
    const int64_t locked = OwnFull(HEARTFIRE_RING, {});
    equipment.LockUserRune(locked, true);

    CanInheritRuneOptionErrorType targetError{};
    CanUseInheritRuneMaterialErrorType materialError{};
    ExpectNoChange(
        [&] { EXPECT_FALSE(inheritance.InheritRuneOption(target, locked, targetError, materialError)); });
    // The two sides report apart: the target is fine, the material is what stops it.
    EXPECT_EQ(targetError, NONE);
    EXPECT_EQ(materialError, CanUseInheritRuneMaterialErrorType::IS_LOCKED);

    ExpectNoChange(
        [&] { EXPECT_FALSE(inheritance.InheritRuneOption(target, target, targetError, materialError)); });
    EXPECT_EQ(targetError, IS_MATERIAL_SELF);
    // The call before left IS_LOCKED in materialError. NONE here shows that both reasons are
    // written anew on each call.
    EXPECT_EQ(materialError, CanUseInheritRuneMaterialErrorType::NONE);
}

TEST_F(RuneInheritanceRulesTest, ARemovedSetRefundsPartOfItsGold) {
    using enum CanRemoveInheritStatErrorType;

    const int64_t dbKey = Target(3);
    // Three different ids, so that the list afterwards tells which set was taken out.
    RuneOf(dbKey).InheritStatIdList = {{10001}, {10002}, {10003}};
    ASSERT_TRUE(equipment.EquipRune(dbKey));

    Decimal refund;
    CanRemoveInheritStatErrorType error{};
    ExpectChangesMarked([&] { EXPECT_TRUE(inheritance.RemoveInheritStat(dbKey, 0, refund, error)); });
    // The refund is 30% of what the top set cost, whichever index is removed: the third set cost
    // 300,000,000, which gives 90,000,000. The gold is paid out by the call itself.
    EXPECT_EQ(refund, 90'000'000);
    EXPECT_EQ(CountOf(GOLD), 90'000'000);
    EXPECT_THAT(RuneOf(dbKey).InheritStatIdList, ElementsAre(ElementsAre(10002), ElementsAre(10003)));
    // The rune's own 20, then half of level 2 and half of level 3 from the two sets left.
    EXPECT_EQ(runes.GetRuneTotalStat(StatType::ADD_STR), 20 + 1 + 1.5);

    // Two sets are left, at index 0 and 1, so index 2 is past the end. The refund of the earlier
    // call is set back to 0.
    ExpectNoChange([&] { EXPECT_FALSE(inheritance.RemoveInheritStat(dbKey, 2, refund, error)); });
    EXPECT_EQ(error, DONT_HAVE_INHERIT_STAT_INDEX);
    EXPECT_EQ(refund, 0);
    EXPECT_FALSE(inheritance.RemoveInheritStat(Target(0), 0, refund, error));
    EXPECT_EQ(error, INHERIT_LEVEL_IS_ZERO);
    EXPECT_FALSE(inheritance.RemoveInheritStat(77, 0, refund, error));
    EXPECT_EQ(error, DONT_HAVE_RUNE);
}

TEST_F(RuneInheritanceRulesTest, ARefundIsAShareOfTheGoldThatTheTopSetCost) {
    // Fifteen sets cost their level in hundreds of millions, and the next two what the server lists.
    constexpr std::pair<int, int64_t> REFUNDS[] = {{3, 90'000'000}, {15, 450'000'000}, {16, 300}, {17, 0}};
    // The share is 30% each time: of 300,000,000, of 1,500,000,000, and of the 1000 gold that the
    // sixteenth set lists. The seventeenth lists no gold, so nothing comes back.
    for (const auto& [sets, refund] : REFUNDS) {
        EXPECT_EQ(inheritance.GetRemoveInheritStatCost(Target(sets, 1)), refund) << sets << " sets";
    }
}

TEST_F(RuneInheritanceRulesTest, ASetPastTheFifteenthTakenInAndOutCostsGold) {
    const int64_t dbKey = Target(15, 1);
    const int64_t material = OwnFull(SUNGOLD_RING, {{StatType::ADD_DEX, 20}});
    // Just what the sixteenth set costs, so after paying there is no gold left and the final count
    // is the refund alone.
    Give(SHARD, 3);
    Give(GOLD, 1000);

    CanInheritRuneOptionErrorType targetError{};
    CanUseInheritRuneMaterialErrorType materialError{};
    ASSERT_TRUE(inheritance.InheritRuneOption(dbKey, material, targetError, materialError));
    // The caller pays, as the inheritance screen does.
    state.Items().UseItem(GOLD, 1000, LogSourceType::accessory);
    state.Items().UseItem(SHARD, 3, LogSourceType::accessory);

    Decimal refund;
    CanRemoveInheritStatErrorType error{};
    // Index 15 is the sixteenth set, the one just taken in. 30% of its 1000 gold is 300.
    ASSERT_TRUE(inheritance.RemoveInheritStat(dbKey, 15, refund, error));
    EXPECT_EQ(refund, 300);
    EXPECT_EQ(CountOf(GOLD), 300);
}

TEST_F(RuneInheritanceRulesTest, ALimitBreakIsOfferedAtTheFifteenthSet) {
    // Without a break the limit is 15, so the offer needs 15 sets: 14 are too few. A rune with two
    // breaks has used up both rows of the table.
    EXPECT_TRUE(inheritance.CanLimitBreak(Target(15)));
    EXPECT_FALSE(inheritance.CanLimitBreak(Target(14)));
    EXPECT_FALSE(inheritance.CanLimitBreak(Target(15, 2)));
    EXPECT_FALSE(inheritance.CanLimitBreak(77));

    // The next break level has no materials listed.
    EXPECT_FALSE(inheritance.CanLimitBreak(Target(17, 1)));
}

TEST_F(RuneInheritanceRulesTest, NoticesNameTheShortItemAndTheGrade) {
    inheritance.ShowCanInheritRuneOptionErrorTypeNotice(CanInheritRuneOptionErrorType::IS_NOT_VALID_GRADE);
    inheritance.ShowCanUseInheritRuneMaterialErrorTypeNotice(CanUseInheritRuneMaterialErrorType::NONE);
    inheritance.ShowRemoveInheritStatNotice(CanRemoveInheritStatErrorType::NONE);
    ASSERT_EQ(services.notices.size(), 2);
    // The placeholder must have been filled in before the notice is shown.
    EXPECT_THAT(services.notices[0], testing::Not(testing::HasSubstr("{0}")));
}

TEST_F(RuneInheritanceRulesTest, LimitBreakTriesAreLoggedForEightDays) {
    inheritance.AddAccessoryLimitBreakLog(1, 2);
    inheritance.AddAccessoryLimitBreakLog(1, 2);
    ExpectChangesMarked([&] { inheritance.AddAccessoryLimitBreakLog(1, 3); });

    // A reference, so the checks in the loop see the days that later calls add. The map goes from
    // day to the first argument, and from there to a count of tries for each second argument.
    auto& days = records.accessoryLimitBreakLogMap;
    ASSERT_EQ(days.Count(), 1);
    const auto& tries = days.At(days.Keys().front()).At(1).TryCountMap;
    EXPECT_EQ(tries.At(2), 2);
    EXPECT_EQ(tries.At(3), 1);

    for (int day = 1; day <= 8; ++day) {
        // Moves on from the clock's current time, so the days add up over the loop. After seven
        // steps eight days are held; the eighth step would make nine, but the oldest number kept
        // is eight.
        TimeManager::SetServerTickByDateTime(services.ServerTimeKstNow().AddDays(1));
        inheritance.AddAccessoryLimitBreakLog(1, 2);
        EXPECT_EQ(days.Count(), std::min(day + 1, 8));
    }
}

}  // namespace
}  // namespace ember
