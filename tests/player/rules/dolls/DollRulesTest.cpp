/*
 * Tests dolls from the draw to the collection: copies are added, five of them are composed into
 * one of the next doll, and the last doll gains levels instead. Two rule objects work on the same
 * records, one for copies, levels and the companion, the other for collection counts that
 * composing and upgrading feed. Many cases sit at the edges of int, because saved counts and
 * levels may be of any size. Gold is passed to the chain as a budget and comes back as the amount
 * spent.
 */
#include <limits>

#include "player/rules/dolls/DollCollectionRules.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/summons/SummonRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/SummonRows.h"
#include "tables/types/QuestType.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

constexpr int64_t FIRST_DOLL = 101;
constexpr int64_t LAST_DOLL = 604;
constexpr int64_t UNKNOWN_DOLL = 999;

class DollRulesTest : public PlayerTest {
protected:
    // A doll that was never held has no entry and reads as zero copies.
    int CopiesOf(int64_t dollId) { return records.dollMap.ValueOr(dollId).Count; }

    DollRules& dolls = state.Dolls();
    DollCollectionRules& collection = state.DollCollection();
};

TEST_F(DollRulesTest, FiveCopiesMakeOneOfTheNextDoll) {
    dolls.AddDoll(104, 17);

    // 17 / 5 = 3 dolls are made and 17 % 5 = 2 copies are left.
    ExpectChangesMarked([&] { EXPECT_EQ(dolls.ComposeDollAll(104), 3); });
    EXPECT_EQ(CopiesOf(104), 2);
    EXPECT_EQ(CopiesOf(201), 3);
    // A doll enters the collection with a count of 5, and each compose adds one to the doll that
    // is used up. The doll made is new here, so it has just its 5.
    EXPECT_EQ(collection.GetUserDollCollectionExp(104), 5 + 3);
    EXPECT_EQ(collection.GetUserDollCollectionExp(201), 5);
}

TEST_F(DollRulesTest, ComposingAllIsOneStepHoweverManyCopiesAreHeld) {
    constexpr int HELD = std::numeric_limits<int>::max();
    // 2,147,483,647 / 5 = 429,496,729 dolls with 2 copies left over.
    constexpr int MADE = HELD / 5;
    const auto composeAll = [&] { return dolls.ComposeDollAll(104); };
    const auto composeChain = [&] {
        // The budget pays for exactly the first step of the chain. Nothing is left for composing
        // the dolls made, so both ways end with the same counts. Decimal is needed because the
        // product does not fit an int.
        std::vector<int64_t> results;
        return static_cast<int>(dolls.ComposeDollChain(Decimal(15'000) * MADE, results) / 15'000);
    };
    for (const auto& compose : {std::function<int()>(composeAll), std::function<int()>(composeChain)}) {
        records.dollMap.Clear();
        dolls.AddDoll(104, HELD);
        // With this quest active each doll made must count, but in a single update, not one event
        // per doll.
        records.questInfo = {.CurQuestId = static_cast<int64_t>(QuestType::COMPOSE_DOLL)};
        services.events.clear();

        EXPECT_EQ(compose(), MADE);
        EXPECT_EQ(CopiesOf(104), HELD % 5);
        EXPECT_EQ(CopiesOf(201), MADE);
        EXPECT_EQ(records.questInfo.CurQuestValue, MADE);
        EXPECT_EQ(std::ranges::count(services.events, UIEventType::UPDATE_QUEST), 1)
            << "composed in one step";
    }
}

TEST_F(DollRulesTest, NothingIsComposedWhereNoDollFollows) {
    for (const int64_t dollId : {LAST_DOLL, UNKNOWN_DOLL}) {
        // Copies can be held even of a doll without a table row; composing is what refuses it.
        dolls.AddDoll(dollId, 5);
        ExpectNoChange([&] { EXPECT_FALSE(dolls.ComposeDoll(dollId)); });
    }
}

TEST_F(DollRulesTest, ThePriceOfComposingAllIsWhatComposingUpTheChainCharges) {
    struct Case {
        std::vector<std::pair<int64_t, int>> held;
        Decimal price;
    };
    const Case cases[] = {
        {{{101, 10}, {102, 4}, {LAST_DOLL, 50}}, 15'000 * 3},
        {{{101, 25}, {102, 0}}, 15'000 * (5 + 1)},
        {{{104, 5}, {201, 4}}, 15'000 + 20'000},
        {{{101, 4}, {LAST_DOLL, 9}}, 0},
    };
    for (const Case& c : cases) {
        records.dollMap.Clear();
        for (const auto& [dollId, copies] : c.held) {
            dolls.AddDoll(dollId, copies);
        }
        const Decimal shown = dolls.GetComposeDollAllCost();
        std::vector<int64_t> results;

        EXPECT_EQ(shown, c.price) << c.held.front().first;
        // Paying the shown price must finish the chain with no gold left over and nothing left to
        // compose.
        EXPECT_EQ(dolls.ComposeDollChain(shown, results), shown) << c.held.front().first;
        EXPECT_EQ(dolls.GetComposeDollAllCost(), 0) << "nothing is left to compose";
    }

    records.dollMap.Clear();
    dolls.AddDoll(603, 1'000'000);
    // 200,000 composes at 40,000 each. This and the upgrade cost below exceed the largest 32-bit
    // int, so neither may be computed in int.
    EXPECT_EQ(dolls.GetComposeDollAllCost(), 8'000'000'000);
    EXPECT_EQ(DollRules::GetDollUpgradeCost(LAST_DOLL, 3000), 3'000'000'000);
}

TEST_F(DollRulesTest, ComposingUpTheChainTakesTheCopiesMadeOnTheWay) {
    // One compose of 101 lifts 102 from four copies to five, which is what makes the second step
    // possible.
    dolls.AddDoll(101, 5);
    dolls.AddDoll(102, 4);
    std::vector<int64_t> results;

    EXPECT_EQ(dolls.ComposeDollChain(1'000'000, results), 15'000 + 15'000);
    EXPECT_THAT(results, ElementsAre(102, 103));
    EXPECT_EQ(CopiesOf(101), 0);
    EXPECT_EQ(CopiesOf(102), 0);
    EXPECT_EQ(CopiesOf(103), 1);
}

TEST_F(DollRulesTest, ComposingUpTheChainStopsWhenTheGoldRunsOut) {
    dolls.AddDoll(101, 5);
    dolls.AddDoll(102, 4);
    std::vector<int64_t> results;

    EXPECT_EQ(dolls.ComposeDollChain(15'000, results), 15'000);
    EXPECT_THAT(results, ElementsAre(102));
    // The second step has its five copies ready but no gold, so they stay.
    EXPECT_EQ(CopiesOf(102), 5);
    EXPECT_EQ(CopiesOf(103), 0);

    results.clear();
    // One gold short of a single compose: nothing is made, charged or marked.
    ExpectNoChange([&] { EXPECT_EQ(dolls.ComposeDollChain(14'999, results), 0); });
    EXPECT_TRUE(results.empty());
}

TEST_F(DollRulesTest, OnlyTheLastDollGainsLevels) {
    dolls.AddDoll(603, 5);
    dolls.AddDoll(LAST_DOLL, 9);
    ExpectNoChange([&] { EXPECT_FALSE(dolls.UpgradeDoll(603)); });

    const auto snapshot = Snapshot();
    EXPECT_TRUE(snapshot->Dolls().UpgradeDoll(LAST_DOLL));
    // A snapshot may raise the level of its own copy, but that does not count for the collection:
    // 5 stays 5, where the real upgrade below gives 6.
    EXPECT_EQ(snapshot->DollCollection().GetUserDollCollectionExp(LAST_DOLL), 5);

    ExpectChangesMarked([&] { EXPECT_TRUE(dolls.UpgradeDoll(LAST_DOLL)); });
    EXPECT_EQ(dolls.GetDollLevel(LAST_DOLL), 2);
    EXPECT_EQ(collection.GetUserDollCollectionExp(LAST_DOLL), 6);
    // Nine copies are enough for one upgrade and not for a second.
    ExpectNoChange([&] { EXPECT_FALSE(dolls.UpgradeDoll(LAST_DOLL)); });
}

TEST_F(DollRulesTest, TheCompanionAddsItsStatsToTheHoldingBonus) {
    // Both stats have the same type on purpose. The total below is 100 + 1 = 101, so the second
    // stat takes the place of the first one's 1000, and the last 1 is the bonus for holding the
    // doll.
    PutRows(TableManager::DollInfoTable(), {{.Id = LAST_DOLL,
                                             .Grade = 6,
                                             .Step = 4,
                                             .StatType1 = StatType::ADD_POWER,
                                             .StatValue1 = 1000,
                                             .StatType2 = StatType::ADD_POWER,
                                             .StatValue2 = 100,
                                             .StatValueUp2 = 10,
                                             .BonusStatType1 = StatType::ADD_POWER,
                                             .BonusStatValue1 = 1}});
    ExpectNoChange([&] { EXPECT_FALSE(dolls.EquipDoll(LAST_DOLL)); });

    dolls.AddDoll(LAST_DOLL, 5);
    ExpectChangesMarked([&] { EXPECT_TRUE(dolls.EquipDoll(LAST_DOLL)); });
    EXPECT_EQ(dolls.GetDollTotalStat(StatType::ADD_POWER), 101);

    dolls.UpgradeDoll(LAST_DOLL);
    // Level 2 adds StatValueUp2 once: 110 + 1.
    EXPECT_EQ(dolls.GetDollTotalStat(StatType::ADD_POWER), 111);

    ExpectChangesMarked([&] { dolls.UnEquipDoll(); });
    // The holding bonus does not depend on the doll being the companion.
    EXPECT_EQ(dolls.GetDollTotalStat(StatType::ADD_POWER), 1);
    // Id 0 must not pass for an equipped doll when there is no companion.
    EXPECT_FALSE(dolls.IsEquippedDoll(0));
}

TEST_F(DollRulesTest, ASavedLevelBelowTheFirstGivesTheCompanionNoStats) {
    PutRows(TableManager::DollInfoTable(), {{.Id = LAST_DOLL,
                                             .Grade = 6,
                                             .Step = 4,
                                             .StatType1 = StatType::ADD_POWER,
                                             .StatValue1 = 100,
                                             .StatValueUp1 = 10}});
    // The smallest int is included because level - 1 cannot be represented there.
    for (const int level : {-3, std::numeric_limits<int>::min()}) {
        EXPECT_THAT(dolls.GetEquipDollStat(LAST_DOLL, level), testing::IsEmpty()) << level;
    }
}

TEST_F(DollRulesTest, CopiesStopAtTheLargestCountInsteadOfWrapping) {
    dolls.AddDoll(FIRST_DOLL, 1);
    records.dollMap.At(FIRST_DOLL).Count = std::numeric_limits<int>::max();

    // Adding one to the largest int would overflow, which is undefined behaviour for signed
    // numbers, so the count is capped.
    dolls.AddDoll(FIRST_DOLL, 1);
    EXPECT_EQ(CopiesOf(FIRST_DOLL), std::numeric_limits<int>::max());
}

TEST_F(DollRulesTest, EveryCompanionIsAnnouncedAtTheStart) {
    dolls.AddDoll(FIRST_DOLL, 1);
    dolls.EquipDoll(FIRST_DOLL);
    records.bossDollMap.Add(BossDollType::HERO, UserBossDollData(301));

    // Collecting starts after EquipDoll, so what is compared are the events of InitPlayerDoll
    // alone. The boss doll is announced by its type, with 0 as the doll id.
    const auto& summoned = services.Collect<SummonDollEventData>();
    dolls.InitPlayerDoll();
    EXPECT_THAT(summoned,
                ElementsAre(FieldsAre(FIRST_DOLL, BossDollType::NONE), FieldsAre(0, BossDollType::HERO)));
}

TEST_F(DollRulesTest, TheShippedSummonDrawsKnownDollsAtEveryLevel) {
    // Both ends are included, as level 0 and the highest level need usable weights too.
    for (int level = 0; level <= GameVariables::MaxGachaLevel; ++level) {
        state.Summons().SetGachaLevel(GachaType::DOLL, level);
        for (int draw = 0; draw < 30; ++draw) {
            EXPECT_TRUE(TableManager::DollInfoTable().ContainsKey(dolls.GachaDoll().value().Id));
        }
    }
}

TEST_F(DollRulesTest, ADrawFollowsTheWeightsOfTheLevelAndNeedsSome) {
    ReplaceRows(TableManager::GachaLevelInfoTable(), {});
    // The row has no Chance, so there is no weight to draw from, and the draw yields nothing
    // instead of falling back to some doll.
    PutRows(TableManager::GachaLevelInfoTable(), {{.Id = 1, .Type = GachaType::DOLL, .GradeOrTier = 1}});
    ExpectNoChange([&] { EXPECT_FALSE(dolls.GachaDoll()); });

    PutRows(TableManager::GachaLevelInfoTable(),
            {{.Id = 2, .Type = GachaType::DOLL, .GradeOrTier = 2, .Chance = 7}});
    ExpectChangesMarked(
        [&] { EXPECT_THAT(dolls.GachaDoll().value().Id, testing::AnyOf(201, 202, 203, 204)); });
    EXPECT_EQ(state.Summons().GetGachaExp(GachaType::DOLL), 1);
}

TEST_F(DollRulesTest, ABoxMustBeHeldAndGivesNoSummonExperience) {
    constexpr int64_t BOX = 880001;
    constexpr int GROUP = 8800;
    PutRows(
        TableManager::ItemInfoTable(),
        {{.Id = BOX, .Type = ItemType::CONSUMABLE, .LinkType = ItemLinkType::GACHA_DOLL, .LinkId = GROUP}});
    // The item's LinkId leads to this group, whose single doll makes the draw certain.
    PutRows(TableManager::GachaDollBoxInfoTable(),
            {{.Id = GROUP, .GroupNo = GROUP, .DollId = 501, .Chance = 1}});
    ExpectNoChange([&] { EXPECT_FALSE(dolls.UseGachaDollBox(BOX)); });
    EXPECT_FALSE(dolls.HasAboveLegendDollOrSkill());

    Give(BOX, 1);
    ExpectChangesMarked(
        [&] { EXPECT_EQ(dolls.UseGachaDollBox(BOX), SummonData(SummonItemType::DOLL, 501, 1, 0)); });
    EXPECT_TRUE(dolls.HasAboveLegendDollOrSkill());
    // Opening requires the box but does not take it away.
    EXPECT_EQ(CountOf(BOX), 1);
    EXPECT_EQ(state.Summons().GetGachaExp(GachaType::DOLL), 0);
}

TEST_F(DollRulesTest, AnOldLastDollWithoutACollectionEntryGetsOneCountForEachLevelPastItsFirst) {
    // A save from before the last doll had a collection: the doll stands at level 7, its entry is missing.
    records.dollMap.Add(LAST_DOLL, {.DollId = LAST_DOLL, .Level = 7, .Count = 1});
    records.userSubDataInfo.HasMigrationLastDollCollection = false;

    collection.MigrateLastDollCollection();

    EXPECT_EQ(collection.GetUserDollCollectionLevel(LAST_DOLL), 0);
    EXPECT_EQ(collection.GetUserDollCollectionExp(LAST_DOLL), 6) << "six levels past the first count six";

    // The save keeps that it was done, so a later start counts nothing more.
    const std::unique_ptr<PlayerState> reloaded = Reloaded();
    // Both players are raised to level 9 after the migration. A second run would count up to 8, so
    // an unchanged 6 shows that the flag is respected in memory and in the save.
    records.dollMap.At(LAST_DOLL).Level = 9;
    reloaded->Records().dollMap.At(LAST_DOLL).Level = 9;
    collection.MigrateLastDollCollection();
    reloaded->DollCollection().MigrateLastDollCollection();
    EXPECT_EQ(collection.GetUserDollCollectionExp(LAST_DOLL), 6);
    EXPECT_EQ(reloaded->DollCollection().GetUserDollCollectionExp(LAST_DOLL), 6);
}

TEST_F(DollRulesTest, AnOldLowLastDollWithoutACollectionEntryOpensItWithAFullBarOrNotAtAll) {
    struct Case {
        int dollLevel;
        bool opened;
        int exp;
    };
    // Past level 1 the count is the levels past the first, but at least 5. Level 3 would give 2
    // and is lifted to 5, level 6 gives 5 by itself, and level 1 opens nothing.
    for (const Case& c : {Case{1, false, 0}, Case{3, true, 5}, Case{6, true, 5}}) {
        records.dollMap.Clear();
        records.dollCollectionMap.Clear();
        records.dollMap.Add(LAST_DOLL, {.DollId = LAST_DOLL, .Level = c.dollLevel, .Count = 1});
        // Cleared for each case, as the previous run set it and the migration would otherwise do
        // nothing.
        records.userSubDataInfo.HasMigrationLastDollCollection = false;

        collection.MigrateLastDollCollection();

        EXPECT_EQ(collection.HasDollCollection(LAST_DOLL), c.opened) << "doll level " << c.dollLevel;
        EXPECT_EQ(collection.GetUserDollCollectionExp(LAST_DOLL), c.exp) << "doll level " << c.dollLevel;
    }
}

TEST_F(DollRulesTest, TheCollectionPaysForEveryFullLevel) {
    constexpr int64_t REWARD = GameVariables::BlueGemItemId;
    PutRows(TableManager::DollCollectionInfoTable(), {{.DollId = FIRST_DOLL,
                                                       .StatType = StatType::ADD_HP,
                                                       .BaseStatValue = 10,
                                                       .AddStatValue = 4,
                                                       .RewardId = REWARD,
                                                       .RewardCount = 30}});
    dolls.AddDoll(FIRST_DOLL, 35);
    // Seven composes add 7 to the opening count of 5. These 12 make two levels of 5 with 2 left
    // over.
    dolls.ComposeDollAll(FIRST_DOLL);

    ExpectChangesMarked([&] {
        EXPECT_EQ(collection.LevelUpDollCollectionLevel(FIRST_DOLL), (CollectionReward{REWARD, 60}));
    });
    EXPECT_EQ(CountOf(REWARD), 60);
    EXPECT_EQ(collection.GetUserDollCollectionExp(FIRST_DOLL), 2);
    // Level 1 gives the base value and each further level adds 4, so level 2 gives 10 + 4.
    EXPECT_EQ(collection.GetDollCollectionTotalStat(StatType::ADD_HP), 14);

    dolls.AddDoll(UNKNOWN_DOLL, 1);
    ExpectNoChange([&] {
        // The 2 left over are short of a level; the unknown doll has no collection row to pay
        // from.
        EXPECT_FALSE(collection.LevelUpDollCollectionLevel(FIRST_DOLL));
        EXPECT_FALSE(collection.LevelUpDollCollectionLevel(UNKNOWN_DOLL));
    });
}

TEST_F(DollRulesTest, ASavedCollectionPaysItsLevelsAtOnceAndStopsWhereALevelsCountEnds) {
    constexpr int64_t REWARD = GameVariables::BlueGemItemId;
    constexpr int TOP = std::numeric_limits<int>::max();
    PutRows(TableManager::DollCollectionInfoTable(),
            {{.DollId = FIRST_DOLL, .RewardId = REWARD, .RewardCount = 1}});
    struct Case {
        int level;
        int exp;
        int levelAfter;
        int expAfter;
    };
    const Case cases[] = {
        {0, 2'000'000'000, 400'000'000, 0},
        {TOP - 1, 12, TOP, 7},
        {-5, 5, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        records.dollCollectionMap.Remove(FIRST_DOLL);
        records.dollCollectionMap.Add(FIRST_DOLL, {FIRST_DOLL, c.level, c.exp});
        const Decimal levels(static_cast<int64_t>(c.levelAfter) - std::max(c.level, 0));
        // The preview has to be read before the levels are taken, and it must agree with what is
        // then paid.
        EXPECT_EQ(collection.GetTotalDollCollectionRewardValue(FIRST_DOLL), levels);
        EXPECT_EQ(collection.LevelUpDollCollectionLevel(FIRST_DOLL), (CollectionReward{REWARD, levels}));
        EXPECT_EQ(collection.GetUserDollCollectionLevel(FIRST_DOLL), c.levelAfter);
        EXPECT_EQ(collection.GetUserDollCollectionExp(FIRST_DOLL), c.expAfter);
    }
}

}  // namespace
}  // namespace ember
