/*
 * Checks how a player's classes are awakened: what a class needs to gain a level, what its levels
 * add to the total stats, and how paid draws raise the nine cells that count from level 100. The
 * fixture writes levels and ability slots straight into the saved records and then asks the rules,
 * which read the same records. Totals are stored between calls, so a test that edits a record by
 * hand has to rebuild them before it reads one.
 */
#include "player/rules/awakening/AwakeningAbilityRules.h"
#include "player/rules/awakening/AwakeningRules.h"
#include "player/rules/contents/OpeningCheck.h"
#include "tables/GameVariables.h"
#include "tables/rows/GrowthRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum PromotionType;
using testing::ElementsAre;

using AwakeError = CanAwakeCharacterErrorType;
using DrawError = CanResetCharacterAwakeAbilityErrorType;

constexpr int64_t LEVEL_COST = GameVariables::CharacterAwakeCostId;
constexpr int64_t DRAW_COST = GameVariables::CharacterAwakeAbilityCostId;
constexpr int64_t OPENING_STAGE = OpeningStage::AWAKENING;
constexpr int64_t EVASION_100 = 880001;
constexpr int64_t NOTHING = 880002;

class AwakeningRulesTest : public PlayerTest {
protected:
    AwakeningRulesTest() {
        PutRows(TableManager::AbilityStatInfoTable(),
                {{.Id = EVASION_100, .StatType = StatType::ADD_EVA, .StatValue = 100},
                 {.Id = NOTHING, .StatType = StatType::ADD_ACC}});
        records.userStageInfo.LastAdventureStageId = OPENING_STAGE;
        awakening.InitAwakeCharacter();
    }

    /// Fills the class's slots, of which only the first is worth anything, and sets its level.
    UserAwakeData& Prepare(PromotionType type, int level) {
        // A slot counts as filled when its StatId is not 0, so the five worthless slots are needed
        // to open the class. The expected evasion thus rests on the first slot's 100 alone: 15 for
        // each level of the first stat.
        records.abilityMap[type] = {{EVASION_100}, {NOTHING}, {NOTHING}, {NOTHING}, {NOTHING}, {NOTHING}};
        UserAwakeData& data = *awakening.GetCharacterAwakeData(type);
        data.Awake = level;
        return data;
    }

    // The total is a stored result; without the update it would still show the records as they
    // were before the test changed them.
    double Rebuilt(StatType type) {
        awakening.UpdateCharacterAwakeStat();
        return awakening.GetCharacterAwakeTotalStat(type);
    }

    void ExpectRefused(PromotionType type, AwakeError reason) {
        ExpectNoChange([&] { EXPECT_FALSE(awakening.AwakeCharacter(type, awakeError)); });
        EXPECT_EQ(awakeError, reason);
    }

    void ExpectDrawRefused(DrawError reason) {
        ExpectNoChange([&] { EXPECT_FALSE(grid.ResetCharacterAwakeAbility(RED1, drawError)); });
        EXPECT_EQ(drawError, reason);
    }

    AwakeningRules& awakening = state.Awakening();
    AwakeningAbilityRules& grid = awakening.Abilities();
    AwakeError awakeError{};
    DrawError drawError{};
};

TEST_F(AwakeningRulesTest, EveryClassGetsOneRecordForGood) {
    EXPECT_EQ(records.userStatInfo.CharacterAwakeMap.Count(), 31);
    // The deck of a new record is shuffled, so its cells must not stand in ascending order. A
    // second start has to leave that deck alone.
    EXPECT_FALSE(std::ranges::is_sorted(awakening.GetCharacterAwakeData(RED1)->AbilityCandidateList));
    ExpectNoChange([&] { awakening.InitAwakeCharacter(); });
}

TEST_F(AwakeningRulesTest, AClassNeedsSixFilledSlotsAndTheClassBeforeIt) {
    // No slots are saved for RED1 yet. A sixth slot with StatId 0 and a list of five slots must be
    // refused for the same reason.
    ExpectRefused(RED1, AwakeError::NEED_OPEN_CHARACTER_ABILITY_ALL);
    Prepare(RED1, 599);
    records.abilityMap[RED1].back().StatId = 0;
    ExpectRefused(RED1, AwakeError::NEED_OPEN_CHARACTER_ABILITY_ALL);
    records.abilityMap[RED1].pop_back();
    ExpectRefused(RED1, AwakeError::NEED_OPEN_CHARACTER_ABILITY_ALL);

    Prepare(RED2, 0);
    ExpectRefused(RED2, AwakeError::NEED_TO_AWAKE_PREV_CHARACTER);
    Prepare(RED1, 600);
    ExpectRefused(RED1, AwakeError::IS_MAX_AWAKE);
    // With RED1 at 600, RED2 gets past that condition and stops at the price, as nothing was given
    // to pay with. Once its record is removed, that is reported instead.
    ExpectRefused(RED2, AwakeError::NOT_ENOUGH_COST);
    records.userStatInfo.CharacterAwakeMap.Remove(RED2);
    ExpectRefused(RED2, AwakeError::NOT_AWAKEN_CHARACTER);
}

TEST_F(AwakeningRulesTest, AwakeningOpensAtItsStageOnASnapshotToo) {
    Prepare(RED1, 10);
    records.userStageInfo.LastAdventureStageId = OPENING_STAGE - 1;
    ExpectRefused(RED1, AwakeError::NEED_TO_CLEAR_STAGE);

    // At the opening stage level 10 gives 10 * 15 = 150 evasion. One stage earlier the same saved
    // level gives 0, so the lock holds back stats as well as new levels.
    for (const auto [stage, evasion] : {std::pair(OPENING_STAGE, 150), {OPENING_STAGE - 1, 0}}) {
        records.userStageInfo.LastAdventureStageId = stage;
        const auto snapshot = Snapshot();
        snapshot->Awakening().UpdateCharacterAwakeStat();
        EXPECT_DOUBLE_EQ(snapshot->Awakening().GetCharacterAwakeTotalStat(StatType::ADD_EVA), evasion);
    }
}

TEST_F(AwakeningRulesTest, ALevelIsPaidFor) {
    Prepare(RED1, 2);
    Give(LEVEL_COST, 1261);

    // The step from level 2 to 3 costs 1260, which leaves 1. The new total, 3 * 15 = 45, is read
    // without an update call, so AwakeCharacter must rebuild it itself.
    ExpectChangesMarked([&] { EXPECT_TRUE(awakening.AwakeCharacter(RED1, awakeError)); });
    EXPECT_EQ(CountOf(LEVEL_COST), 1);
    EXPECT_DOUBLE_EQ(awakening.GetCharacterAwakeTotalStat(StatType::ADD_EVA), 45);
}

TEST_F(AwakeningRulesTest, LevelsGoToTheStatsInTurnsOfTen) {
    const auto statLevelsAt = [&](int level) {
        Prepare(RED1, level);
        std::vector<int> levels;
        // Goes one past the last stat on purpose: that index has to read as 0, the eleventh number
        // in the lists below.
        for (int index = 0; index <= AwakeningRules::STAT_COUNT; ++index) {
            levels.push_back(awakening.GetCharacterAwakeStatLevel(RED1, index));
        }
        return levels;
    };

    EXPECT_THAT(statLevelsAt(25), ElementsAre(10, 10, 5, 0, 0, 0, 0, 0, 0, 0, 0));
    // 113 is one full round, ten levels on each of ten stats, then ten more on the first stat and
    // the last three on the second.
    EXPECT_THAT(statLevelsAt(113), ElementsAre(20, 13, 10, 10, 10, 10, 10, 10, 10, 10, 0));
    EXPECT_THAT(statLevelsAt(600), ElementsAre(60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 0));
}

TEST_F(AwakeningRulesTest, ASavedLevelOutsideItsRangeReadsAsItsEnd) {
    Give(LEVEL_COST, 1'000'000);
    const std::pair<int, int> cases[] = {{-5, 0}, {601, 60}, {std::numeric_limits<int>::max(), 60}};
    for (const auto& [saved, statLevel] : cases) {
        Prepare(RED1, saved);
        EXPECT_EQ(awakening.GetCharacterAwakeStatLevel(RED1, 0), statLevel) << saved;
        EXPECT_GE(awakening.GetCharacterAwakeCost(RED1), 1250) << saved;
    }

    Prepare(RED1, -5);
    // Counting on from -5 would give -4; the level is brought up to 0 before one is added.
    ASSERT_TRUE(awakening.AwakeCharacter(RED1, awakeError));
    EXPECT_EQ(awakening.GetCharacterAwake(RED1), 1);
}

TEST_F(AwakeningRulesTest, FromLevel100CellsMultiplyTheStatsAndTheDiagonalTheLast) {
    state.StatsOf(StatSource::EQUIPMENT).Set(StatType::ADD_HP, 1000);
    // The cells are read row by row. The lowest of the top row 25, 19, 30 is 19, which counts as
    // 10; the lowest of the diagonal 25, 47, 31 is 25, which counts as 20. The other lines hold a
    // 0 and give nothing. The cells themselves sum to 152.
    Prepare(RED1, 99).AbilityLevels = {25, 19, 30, 0, 47, 0, 0, 0, 31};
    EXPECT_DOUBLE_EQ(Rebuilt(StatType::ADD_EVA), 150);
    EXPECT_DOUBLE_EQ(Rebuilt(StatType::ADD_HP), 45);

    Prepare(RED1, 100);
    EXPECT_DOUBLE_EQ(Rebuilt(StatType::ADD_EVA), 150 * 2);
    EXPECT_DOUBLE_EQ(Rebuilt(StatType::ADD_HP), 50 * 1.8);
    EXPECT_DOUBLE_EQ(Rebuilt(StatType::MOD_STOKE_OF_HATE), 5);  // The top row, at level 10.
    EXPECT_EQ(grid.GetTotalCharacterAwakeAbilityLevel(RED1, true), 152 + 20 + 10);
}

TEST_F(AwakeningRulesTest, LaterClassesGiveMoreButStopAtTheFirstLockedOne) {
    state.StatsOf(StatSource::EQUIPMENT).Set(StatType::PENETRATION_DAMAGE, 1000);
    Prepare(RED1, 600);
    Prepare(RED2, 600);
    Prepare(RED3, 600);
    EXPECT_DOUBLE_EQ(Rebuilt(StatType::PENETRATION_DAMAGE), 120 + 121.8 + 123.6);
    EXPECT_EQ(grid.GetCharacterAwakeAbilityStat(RED3, 15, 10).Value, 15);

    // Without slots RED2 is locked and the sum ends there, so RED3 adds nothing although it is at
    // level 600.
    records.abilityMap.Remove(RED2);
    EXPECT_DOUBLE_EQ(Rebuilt(StatType::PENETRATION_DAMAGE), 120);
}

TEST_F(AwakeningRulesTest, SavedCellLevelsOutsideTheirRangeReadAsItsEnds) {
    UserAwakeData& data = Prepare(RED1, 100);
    data.AbilityLevels.assign(UserAwakeData::ABILITY_COUNT, std::numeric_limits<int>::max());
    data.AbilityLevels[1] = -7;

    EXPECT_EQ(grid.GetCharacterAwakeAbilityLevel(RED1, 0), 50);
    EXPECT_EQ(grid.GetCharacterAwakeAbilityLevel(RED1, 1), 0);
    // Eight cells at 50 and one at 0 make 400, and the price rises by one for every ten levels:
    // 1000 + 400 / 10.
    EXPECT_EQ(grid.GetTotalCharacterAwakeAbilityLevel(RED1, false), 8 * 50);
    EXPECT_EQ(grid.GetResetCharacterAwakeAbilityCost(RED1), 1000 + 40);
}

TEST_F(AwakeningRulesTest, ASavedGridWithCellsMissingReadsThemAsZeroAndFillsThemWhenDrawn) {
    UserAwakeData& data = Prepare(RED1, 100);
    // Seven cells are missing and the deck names one of them, so the draw has to extend the list
    // before it can raise cell 8.
    data.AbilityLevels = {50, 50};
    data.AbilityCandidateList = {8};

    EXPECT_EQ(grid.GetCharacterAwakeAbilityLevel(RED1, 1), 50);
    EXPECT_EQ(grid.GetCharacterAwakeAbilityLevel(RED1, 8), 0);
    EXPECT_EQ(grid.GetTotalCharacterAwakeAbilityLevel(RED1, true), 2 * 50);

    Give(DRAW_COST, 1'000'000);
    ASSERT_TRUE(grid.ResetCharacterAwakeAbility(RED1, drawError));
    EXPECT_EQ(grid.GetCharacterAwakeAbilityLevel(RED1, 8), 1);
}

TEST_F(AwakeningRulesTest, TheDeckRaisesEveryCellToFifty) {
    Prepare(RED1, 99);
    ExpectDrawRefused(DrawError::NEED_TO_AWAKE_CHARACTER);
    const UserAwakeData& data = Prepare(RED1, 100);
    ExpectDrawRefused(DrawError::NOT_ENOUGH_COST);

    Give(DRAW_COST, 1'000'000);
    const int firstCell = data.AbilityCandidateList.back();
    ExpectChangesMarked([&] { EXPECT_TRUE(grid.ResetCharacterAwakeAbility(RED1, drawError)); });
    EXPECT_EQ(data.AbilityLevels[firstCell], 1);
    EXPECT_EQ(CountOf(DRAW_COST), 999'000);

    // Nine cells of 50 levels take 450 draws, one of them done above. The price climbs from 1000
    // to 1044 on the way, 459,900 in total, which the million given covers.
    for (int draw = 1; draw < 450; ++draw) {
        ASSERT_TRUE(grid.ResetCharacterAwakeAbility(RED1, drawError));
    }
    EXPECT_THAT(data.AbilityLevels, testing::Each(50));
    EXPECT_EQ(grid.GetResetCharacterAwakeAbilityCost(RED1), 1045);
    ExpectDrawRefused(DrawError::IS_MAX_ABILITY_LEVEL);
}

TEST_F(AwakeningRulesTest, ADamagedDeckCostsNothing) {
    // Cells run from 0 to 8, so 9 names none. The 1000 given would pay for a first draw, so the
    // price is not the reason for the refusal.
    Prepare(RED1, 100).AbilityCandidateList = {9};
    Give(DRAW_COST, 1000);
    ExpectDrawRefused(DrawError::UNKOWN_ERROR);
}

TEST_F(AwakeningRulesTest, ARefusalSaysWhy) {
    // NONE is silent, a value without a message of its own gets the general one, and a missing
    // cost is reported as a lacking item instead of a notice.
    awakening.ShowAwakeCharacterErrorNotice(AwakeError::NONE);
    awakening.ShowAwakeCharacterErrorNotice(AwakeError::NEED_TO_AWAKE_PREV_CHARACTER);
    awakening.ShowAwakeCharacterErrorNotice(AwakeError::NOT_ENOUGH_COST);
    awakening.ShowAwakeCharacterErrorNotice(AwakeError{99});
    grid.ShowResetCharacterAwakeAbility(DrawError::NONE);
    grid.ShowResetCharacterAwakeAbility(DrawError::NEED_TO_AWAKE_CHARACTER);
    grid.ShowResetCharacterAwakeAbility(DrawError::NOT_ENOUGH_COST);

    EXPECT_THAT(services.notices,
                ElementsAre("Awaken the previous class to level 600 first.", "Something went wrong.",
                            "Awakening abilities open at awakening level 100."));
    EXPECT_THAT(services.lackingItems, ElementsAre(LEVEL_COST, DRAW_COST));
}

}  // namespace
}  // namespace ember
