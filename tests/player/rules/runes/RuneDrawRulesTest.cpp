/*
 * Checks RuneDrawRules: drawing a rune by chance, by grade or by group, and composing four runes
 * into one. A weighted draw picks a grade from the rows of the player's summon level and then a
 * rune of that grade, and adds summon experience only if a rune was found. A composition first
 * checks that its materials are free and distinct, then gives a rune of the same or the next
 * grade. Failed compositions of grade 5 are counted in the saved record until a grade 6 rune is
 * certain. Refused calls return nullopt and must leave the state as it was.
 */
#include "player/records/PlayerRecords.h"
#include "player/rules/summons/SummonRules.h"
#include "tables/rows/SummonRows.h"
#include "tables/shared/ContentsRows.h"
#include "tests/player/rules/runes/RuneTest.h"

namespace ember {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::Eq;
using testing::Field;
using testing::IsEmpty;

class RuneDrawRulesTest : public RuneTest {
protected:
    /// At the player's summon level, only this grade comes up.
    void DrawOnly(int grade) {
        // The level is read at the time of the call, so DrawOnly has to run again if the summon
        // level changes before a later draw.
        const int level = state.Summons().GetGachaLevel(GachaType::RUNE);
        Table<GachaLevelInfoData> rows;
        for (int rowGrade = 1; rowGrade <= 6; ++rowGrade) {
            rows.Add(rowGrade, {.Id = rowGrade,
                                .Type = GachaType::RUNE,
                                .Level = level,
                                .GradeOrTier = rowGrade,
                                .Chance = rowGrade == grade ? 100 : 0});
        }
        ReplaceRows(TableManager::GachaLevelInfoTable(), rows);
    }

    // Owns count new runes of one kind and returns them, each with its own DBKey, as a composition
    // needs.
    RuneDrawRules::RuneList Materials(int64_t runeId, int count) {
        RuneDrawRules::RuneList runes;
        for (int index = 0; index < count; ++index) {
            runes.push_back(RuneOf(Own(runeId)));
        }
        return runes;
    }

    // Refers to the saved record, so a test sets the count by assigning here and sees at once what
    // a composition did to it.
    int& failures = records.userSubDataInfo.MythRuneComposeFailCount;
};

TEST_F(RuneDrawRulesTest, ADrawGivesARuneOfTheWeighedGrade) {
    DrawOnly(2);
    std::optional<SummonData> result;
    ExpectChangesMarked([&] { result = draws.GachaRune(); });

    ASSERT_TRUE(result);
    EXPECT_THAT(result->Id, AnyOf(Eq(JADE_RING), Eq(JADE_NECKLACE)));
    EXPECT_EQ(result->Type, SummonItemType::RUNE);
    EXPECT_EQ(result->Count, 1);
    EXPECT_EQ(equipment.GetTotalRuneCount(), 1);
    EXPECT_EQ(state.Summons().GetGachaExp(GachaType::RUNE), 1);
}

TEST_F(RuneDrawRulesTest, ADrawThatFindsNoRuneIsNoSuccess) {
    // Grade 3 is certain to come up, but the rune rows hold no rune of it, so no experience is
    // given.
    DrawOnly(3);
    ExpectNoChange([&] { EXPECT_EQ(draws.GachaRune(), std::nullopt); });
    EXPECT_EQ(state.Summons().GetGachaExp(GachaType::RUNE), 0);

    // With no rows at all, not even a grade can be picked.
    ReplaceRows(TableManager::GachaLevelInfoTable(), {});
    ExpectNoChange([&] { EXPECT_EQ(draws.GachaRune(), std::nullopt); });
}

TEST_F(RuneDrawRulesTest, AGradeDrawCountsNothing) {
    // The grade is given by the caller, so no summon experience is earned although a rune is.
    const auto result = draws.GachaRuneByGradeWithoutExp(6);
    ASSERT_TRUE(result);
    EXPECT_THAT(result->Id, AnyOf(Eq(HEARTFIRE_EARRING), Eq(HEARTFIRE_RING)));
    EXPECT_EQ(state.Summons().GetGachaExp(GachaType::RUNE), 0);

    ExpectNoChange([&] { EXPECT_EQ(draws.GachaRuneByGradeWithoutExp(3), std::nullopt); });
}

TEST_F(RuneDrawRulesTest, ASummonGivesTheWholeGroup) {
    // Empties the table first, so that the groups below consist of just these rows.
    ReplaceRows(TableManager::SummonRuneInfoTable(), {});
    PutRows(TableManager::SummonRuneInfoTable(), {{.Id = 1, .GroupNo = 4, .RuneId = COPPER_RING},
                                                  {.Id = 2, .GroupNo = 4, .RuneId = JADE_NECKLACE},
                                                  {.Id = 3, .GroupNo = 5, .RuneId = JADE_RING}});

    const auto results = draws.SummonRune(4);
    ASSERT_TRUE(results);
    EXPECT_THAT(*results,
                ElementsAre(Field(&SummonData::Id, COPPER_RING), Field(&SummonData::Id, JADE_NECKLACE)));
    EXPECT_EQ(equipment.GetTotalRuneCount(), 2);

    ExpectNoChange([&] { EXPECT_EQ(draws.SummonRune(9), std::nullopt); });
}

TEST_F(RuneDrawRulesTest, OnlyFreeRunesCanBeComposed) {
    const int64_t worn = Own(COPPER_RING);
    const int64_t locked = Own(COPPER_RING);
    equipment.EquipRune(worn);
    equipment.LockUserRune(locked, true);

    EXPECT_TRUE(draws.CanComposeRune(Own(COPPER_RING), true));
    EXPECT_THAT(services.notices, IsEmpty());

    // A worn rune, a locked one and a key that belongs to no owned rune are each refused. The flag
    // decides only whether the player gets a notice, not the answer.
    for (const int64_t dbKey : {worn, locked, int64_t{77}}) {
        services.notices.clear();
        EXPECT_FALSE(draws.CanComposeRune(dbKey, false));
        EXPECT_THAT(services.notices, IsEmpty());
        EXPECT_FALSE(draws.CanComposeRune(dbKey, true));
        EXPECT_EQ(services.notices.size(), 1);
    }
}

TEST_F(RuneDrawRulesTest, ACompositionUsesUpFourRunesForOne) {
    const auto materials = Materials(COPPER_RING, 4);
    std::optional<SummonData> result;
    ExpectChangesMarked([&] { result = draws.ComposeRune(1, materials); });

    ASSERT_TRUE(result);
    // Grade 1 materials give either grade 1 again or grade 2, and the flag must be set exactly
    // when the grade went up.
    EXPECT_THAT(result->Id, AnyOf(Eq(COPPER_EARRING), Eq(COPPER_RING), Eq(JADE_RING), Eq(JADE_NECKLACE)));
    EXPECT_EQ(result->SuccessCompose, RuneRules::RowOf(result->Id)->Grade == 2);
    EXPECT_EQ(equipment.GetTotalRuneCount(), 1);
    // The failure count belongs to grade 5, so a grade 1 composition leaves it at 0 whichever way
    // it goes.
    EXPECT_EQ(failures, 0);
}

TEST_F(RuneDrawRulesTest, ARefusedCompositionUsesUpNothing) {
    auto materials = Materials(COPPER_RING, 4);
    // A single locked rune refuses the whole composition, and the three free ones are kept too.
    equipment.LockUserRune(materials[2].DBKey, true);
    ExpectNoChange([&] { EXPECT_EQ(draws.ComposeRune(1, materials), std::nullopt); });

    equipment.LockUserRune(materials[2].DBKey, false);
    // The lock is off again, so the worn rune alone is the reason this time.
    equipment.EquipRune(materials[3].DBKey);
    ExpectNoChange([&] { EXPECT_EQ(draws.ComposeRune(1, materials), std::nullopt); });

    // One rune named four times is not four runes.
    const RuneDrawRules::RuneList sameRune(4, materials[0]);
    ExpectNoChange([&] { EXPECT_EQ(draws.ComposeRune(1, sameRune), std::nullopt); });
    const auto tooFew = Materials(COPPER_RING, 3);
    ExpectNoChange([&] { EXPECT_EQ(draws.ComposeRune(1, tooFew), std::nullopt); });
}

TEST_F(RuneDrawRulesTest, GradeFiveFailuresEndInGradeSix) {
    // One failure short of the limit, the next composition has to give grade 6 and start the count
    // again. The zero must also be found in the reloaded records.
    failures = RuneDrawRules::MYTH_COMPOSE_PITY_COUNT - 1;
    auto result = draws.ComposeRune(5, Materials(SUNGOLD_RING, 4));
    ASSERT_TRUE(result);
    EXPECT_EQ(RuneRules::RowOf(result->Id)->Grade, 6);
    EXPECT_TRUE(result->SuccessCompose);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(Reloaded()->Records().userSubDataInfo.MythRuneComposeFailCount, 0);

    // Either a failure is counted, or a success starts the count again.
    for (int composition = 0; composition < 20; ++composition) {
        const int before = failures;
        result = draws.ComposeRune(5, Materials(SUNGOLD_RING, 4));
        ASSERT_TRUE(result);
        EXPECT_EQ(failures, result->SuccessCompose ? 0 : before + 1);
    }

    failures = 7;
    // A call for grade 3 leaves the count alone, whatever it returns.
    draws.ComposeRune(3, Materials(COPPER_RING, 4));
    EXPECT_EQ(failures, 7);
}

TEST_F(RuneDrawRulesTest, ASavedFailureCountPastThePityStillEndsInGradeSix) {
    // A saved count at the limit or far past it must still lead to grade 6, so a test for equality
    // with the last step would not do. Adding one to the largest int would overflow.
    for (const int saved : {RuneDrawRules::MYTH_COMPOSE_PITY_COUNT, std::numeric_limits<int>::max()}) {
        // Repeated because a single grade 6 could also come from luck.
        for (int composition = 0; composition < 10; ++composition) {
            failures = saved;
            const auto result = draws.ComposeRune(5, Materials(SUNGOLD_RING, 4));
            ASSERT_TRUE(result);
            EXPECT_EQ(RuneRules::RowOf(result->Id)->Grade, 6) << saved;
            EXPECT_EQ(failures, 0) << saved;
        }
    }
}

TEST_F(RuneDrawRulesTest, ACompositionWithoutARuneToGiveChangesNothing) {
    // The materials are made while the full rune table is still in place.
    const auto materials = Materials(SUNGOLD_RING, 4);
    ReplaceRows(TableManager::RuneInfoTable(), {});
    // The pity count calls for grade 6, but the table now holds a single grade 5 rune. The result
    // must be found before materials are removed or the count is reset, or the player would lose
    // both for nothing.
    PutRows(TableManager::RuneInfoTable(), {{.Id = SUNGOLD_RING, .RuneType = RuneType::RING, .Grade = 5}});
    failures = RuneDrawRules::MYTH_COMPOSE_PITY_COUNT - 1;

    ExpectNoChange([&] { EXPECT_EQ(draws.ComposeRune(5, materials), std::nullopt); });
    EXPECT_EQ(failures, RuneDrawRules::MYTH_COMPOSE_PITY_COUNT - 1);
}

TEST_F(RuneDrawRulesTest, GradeSixAlwaysSucceeds) {
    // Grade 6 has no grade above it, so its compositions stay at 6 and still count as a success.
    const auto result = draws.ComposeRune(6, Materials(HEARTFIRE_RING, 4));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->SuccessCompose);
    EXPECT_EQ(RuneRules::RowOf(result->Id)->Grade, 6);
}

TEST_F(RuneDrawRulesTest, BulkCompositionLeavesAShortGroup) {
    Edit(shared.contentsLock, [](auto& lock) { lock.runePanel = false; });
    // Nine runes make two groups of four, and the ninth is left with its owner. Two new runes and
    // that one make three in the end.
    const auto materials = Materials(HEARTFIRE_RING, 9);

    std::optional<std::vector<SummonData>> results;
    ExpectChangesMarked([&] { results = draws.ComposeRuneAll(6, materials, true); });
    ASSERT_TRUE(results);

    Decimal total;
    for (const SummonData& result : *results) {
        total += result.Count;
        // The bulk results leave this flag unset, while a single composition of grade 6 sets it.
        EXPECT_FALSE(result.SuccessCompose);
    }
    // Equal runes may share one entry, so the counts are added up instead of counting entries.
    EXPECT_EQ(total, 2);
    EXPECT_TRUE(runes.HasRune(materials[8].DBKey));
    EXPECT_EQ(equipment.GetTotalRuneCount(), 3);

    // Fewer than four runes make no group at all, which is a refusal and not an empty list.
    const auto tooFew = Materials(HEARTFIRE_RING, 3);
    ExpectNoChange([&] { EXPECT_EQ(draws.ComposeRuneAll(6, tooFew, false), std::nullopt); });
}

TEST_F(RuneDrawRulesTest, BulkResultsAreCountedByRune) {
    Edit(shared.contentsLock, [](auto& lock) { lock.runePanel = false; });
    // Twelve runes make three groups, so the counts must add up to 3 however the grades fall.
    const auto results = draws.ComposeRuneAll(2, Materials(JADE_RING, 12), false);
    ASSERT_TRUE(results);

    Decimal total;
    for (size_t index = 0; index < results->size(); ++index) {
        total += (*results)[index].Count;
        if (index > 0) {
            const int previous = RuneRules::RowOf((*results)[index - 1].Id)->Grade;
            // Entries come with the highest grade first; equal grades may follow each other.
            EXPECT_GE(previous, RuneRules::RowOf((*results)[index].Id)->Grade);
        }
    }
    EXPECT_EQ(total, 3);
}

TEST_F(RuneDrawRulesTest, TheListForCompositionHoldsTheFreeRunesOfTheGrade) {
    const int64_t free = Own(JADE_RING);
    const int64_t worn = Own(JADE_NECKLACE);
    equipment.EquipRune(worn);
    equipment.LockUserRune(Own(JADE_RING), true);
    Own(COPPER_RING);
    const int64_t necklace = Own(JADE_NECKLACE);

    // The worn necklace, the locked ring and the grade 1 rune drop out, which leaves one free ring
    // and one free necklace, in that order.
    const auto list = draws.MakeSortedRuneListForCompose(2);
    EXPECT_THAT(list, ElementsAre(Field(&UserRuneInfo::DBKey, free), Field(&UserRuneInfo::DBKey, necklace)));
}

}  // namespace
}  // namespace ember
