/*
 * Checks how ability slots are opened, rerolled, locked, graded and summed into stats. The fixture
 * sets a promotion partway through RED5 and adds rows of known grades, so that a test can put
 * exact stats into abilityMap. Tests that write the map directly must call UpdateAbilityStat
 * before reading a stat value, while the grade counts are taken without it. Several tests hold a
 * reference to a slot list inside the records, so their edits act on the player's own slots.
 */
#include "engine/base/Random.h"
#include "player/rules/abilities/AbilityRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/GrowthRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum PromotionType;
using testing::ElementsAre;

constexpr int64_t STONE = GameVariables::DarkStoneId;
constexpr int64_t THIRD_OF_RED5 = 503;

constexpr int64_t RARE = 880004;
constexpr int64_t LEGEND = 880005;
constexpr int64_t MYTH = 880006;
constexpr int64_t BEYOND_MYTH = 880007;
// Gets no table row, so it plays a saved stat id that the tables do not know.
constexpr int64_t UNKNOWN = 880099;

class AbilityRulesTest : public PlayerTest {
protected:
    AbilityRulesTest() {
        records.userStatInfo.Promotion = THIRD_OF_RED5;
        PutRows(TableManager::AbilityStatInfoTable(),
                {{.Id = RARE, .Grade = 4, .StatType = StatType::ADD_HP, .StatValue = 10},
                 {.Id = LEGEND, .Grade = 5, .StatType = StatType::ADD_HP},
                 {.Id = MYTH, .Grade = 6, .StatType = StatType::ADD_HP},
                 {.Id = BEYOND_MYTH, .Grade = 7, .StatType = StatType::ADD_HP}});
    }

    // A refusal has two parts: the call returns false and the player's state stays as it was.
    void ExpectRefused(PromotionType type) {
        ExpectNoChange([&] { EXPECT_FALSE(abilities.ResetAbility(type)); });
    }

    AbilityRules& abilities = state.Abilities();
};

TEST_F(AbilityRulesTest, PromotionsOpenSlotsAndNeverCloseThem) {
    // RED4 lies behind the player and has its six slots, RED6 is not reached and has none, and
    // RED5 has four so far.
    EXPECT_EQ(abilities.GetMaxAbilityCount(RED4), 6);
    EXPECT_EQ(abilities.GetMaxAbilityCount(RED6), 0);
    ExpectNoChange([&] { abilities.OpenAbilityStatSlot(RED5); });
    ExpectChangesMarked([&] { EXPECT_EQ(abilities.MakeEmptyAbilityStat(RED5).size(), 4); });

    // One promotion lower, the four slots that are already open stay in place.
    records.userStatInfo.Promotion = THIRD_OF_RED5 - 1;
    ExpectNoChange([&] { abilities.OpenAbilityStatSlot(RED5); });
}

TEST_F(AbilityRulesTest, ARerollNeedsTheClassTheStonesAndAnUnlockedSlot) {
    AbilitySlotList& slots = abilities.MakeEmptyAbilityStat(RED5);
    slots[0].IsLock = true;
    EXPECT_EQ(abilities.GetResetAbilityCost(RED5), 72);
    // One stone short of the cost of 72.
    Give(STONE, 71);
    ExpectRefused(RED5);

    Give(STONE, 1000);
    // With stones to spare, the refusals come from the class: NONE is no class and RED6 is not
    // reached. After that, RED5 is refused because it has no unlocked slot left to roll.
    ExpectRefused(NONE);
    ExpectRefused(RED6);
    std::ranges::fill(slots, UserAbilityStatInfo{.IsLock = true});
    ExpectRefused(RED5);

    ExpectChangesMarked([&] { EXPECT_TRUE(abilities.ResetAbility(RED1)); });
    // The RED5 slots were just filled with empty stats, so these six entries come from RED1, one
    // for each slot.
    EXPECT_EQ(state.StatsOf(StatSource::ABILITY).Entries().size(), 6);
    EXPECT_EQ(CountOf(STONE), 1000);
}

TEST_F(AbilityRulesTest, ARerollKeepsLockedSlotsAndRepeatsNoStat) {
    Random::Seed(1);
    Give(STONE, 1000);
    AbilitySlotList& slots = abilities.MakeEmptyAbilityStat(RED1);
    // The locked stat is ADD_HP, so the other slots may not roll ADD_HP either.
    slots[2] = {.StatId = RARE, .IsLock = true};

    for (int roll = 0; roll < 100; ++roll) {
        ASSERT_TRUE(abilities.ResetAbility(RED1));
        ASSERT_EQ(slots[2].StatId, RARE);

        // The set starts with two types that a roll must not produce. Inserting either of them, or
        // a type already seen in this roll, returns false and fails the test.
        std::set types{StatType::BOSS_DOLL_MULTIPLE_STAT1, StatType::BOSS_DOLL_MULTIPLE_STAT2};
        for (const UserAbilityStatInfo& slot : slots) {
            ASSERT_TRUE(types.insert(AbilitySlots::RowOf(slot)->StatType).second);
        }
    }
}

TEST_F(AbilityRulesTest, SlotsBeyondTheLastStatTypeStayAsTheyAre) {
    // With a single stat type in the table, the first slot takes it and nothing is left for the
    // second, which keeps id 0. Reroll is called directly, so cost and class play no part.
    Table<AbilityStatInfoData> onlyOne;
    onlyOne.Add(1, {.Id = 1, .StatType = StatType::ADD_HP, .Chance = 1});
    ReplaceRows(TableManager::AbilityStatInfoTable(), onlyOne);

    AbilitySlotList slots(2);
    AbilitySlots::Reroll(slots, {});
    EXPECT_EQ(slots[0].StatId, 1);
    EXPECT_EQ(slots[1].StatId, 0);
}

TEST_F(AbilityRulesTest, OnlyLockingUploadsAtOnce) {
    UserAbilityStatInfo& slot = abilities.MakeEmptyAbilityStat(RED1)[0];
    // A null slot is ignored.
    ExpectNoChange([&] { abilities.ToggleLockAbilityStat(nullptr); });

    abilities.ToggleLockAbilityStat(&slot);
    EXPECT_THAT(services.uploadChances, ElementsAre(100));

    // Clears the recorded upload from locking, so the empty list below speaks for the unlock
    // alone. Unlocking is still marked as a change.
    services.Forget();
    ExpectChangesMarked([&] { abilities.ToggleLockAbilityStat(&slot); });
    EXPECT_FALSE(slot.IsLock);
    EXPECT_TRUE(services.uploadChances.empty());
}

TEST_F(AbilityRulesTest, GradesAreCounted) {
    // The second value is the lock. RED1 has its high grades locked, while RED2 has an unlocked
    // LEGEND, which is what the first two checks tell apart.
    records.abilityMap[RED1] = {{RARE}, {MYTH, true}, {BEYOND_MYTH, true}, {UNKNOWN}};
    records.abilityMap[RED2] = {{LEGEND}, {MYTH, true}};

    EXPECT_FALSE(abilities.CheckUnlockLegendStat(RED1));
    EXPECT_TRUE(abilities.CheckUnlockLegendStat(RED2));
    EXPECT_EQ(abilities.GetAbilityStatAboveMythicCount(RED1), 2);
    EXPECT_EQ(abilities.GetAbilityStatAboveMythicCount(RED2), 1);
    // Counts grade 6 exactly, one in each class; BEYOND_MYTH would make it 3, though it does count
    // in the check for RED1 above.
    EXPECT_EQ(abilities.GetTotalAbilityMythStatCount(), 2);
}

TEST_F(AbilityRulesTest, LaterClassesMultiplyTheirStats) {
    for (const PromotionType type : {RED4, RED5, POISON_WORM}) {
        records.abilityMap[type] = {{RARE}, {}, {UNKNOWN}};
    }
    abilities.UpdateAbilityStat();

    // The classes multiply RARE's 10 by 1, 4 and 56. The empty slot and the unknown id add
    // nothing.
    EXPECT_EQ(abilities.GetAbilityStatValue(StatType::ADD_HP), 10 + 40 + 560);

    // A class that a save names and no promotion has multiplies nothing.
    for (const int unknown : {1'000, std::numeric_limits<int>::max()}) {
        records.abilityMap[static_cast<PromotionType>(unknown)] = {{RARE}};
    }
    // The update recomputes the sum instead of adding to it, so the total stays 610 after a second
    // call.
    abilities.UpdateAbilityStat();
    EXPECT_EQ(abilities.GetAbilityStatValue(StatType::ADD_HP), 10 + 40 + 560);
}

// Another player's upload may list more slots than a class has, or slots under no class: only the slots
// that the game has count.
TEST_F(AbilityRulesTest, OnlyTheSlotsThatAClassHasCount) {
    // Twice the permitted slots still give 10 for each permitted one, and the extra MYTH in RED2
    // is not counted. The slots under NONE would raise both totals if they were read.
    records.abilityMap[RED1] = AbilitySlotList(GameVariables::MaxAbilityStatCount * 2, {RARE});
    records.abilityMap[RED2] = AbilitySlotList(GameVariables::MaxAbilityStatCount + 1, {MYTH});
    records.abilityMap[NONE] = {{RARE}, {MYTH}};
    abilities.UpdateAbilityStat();

    EXPECT_EQ(abilities.GetAbilityStatValue(StatType::ADD_HP), 10 * GameVariables::MaxAbilityStatCount);
    EXPECT_EQ(abilities.GetTotalAbilityMythStatCount(), GameVariables::MaxAbilityStatCount);
    EXPECT_EQ(abilities.GetAbilityStatAboveMythicCount(RED2), GameVariables::MaxAbilityStatCount);
    EXPECT_EQ(abilities.GetAbilityStatAboveMythicCount(NONE), 0);
}

}  // namespace
}  // namespace ember
