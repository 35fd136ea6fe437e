/*
 * Covers a character's growth: experience and levels, attribute points, promotions, looks and
 * saved presets. Tests often write the saved stat record directly and then call
 * UpdateCharacterBaseStat, so that the derived values follow. Fakes record guide events and
 * analytics calls, in order, for later comparison. The character rules and the preset rules work
 * on the same spread of points, so a preset stores what was spent and loading it replaces what is
 * there. Where a snapshot is used, it is changed beside the live state to show that the two are
 * separate and follow different limits.
 */
#include <limits>
#include <ranges>

#include "player/rules/abilities/AbilityRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/character/CharacterServices.h"
#include "player/rules/character/StatPresetRules.h"
#include "player/services/AnalyticsServices.h"
#include "tables/GameVariables.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/MissionRows.h"
#include "tables/shared/MissionRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum StatType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr LogSourceType SOURCE = LogSourceType::store;

// Makes LYCAN the one look that can be worn without its promotion, and counts how often the guide
// event is created.
struct FakeModels : CharacterServices {
    void CreateNewUserGuideEvent() override { ++guideEvents; }
    bool IsSpecialAppearance(PromotionType type) const override { return type == PromotionType::LYCAN; }

    int guideEvents = 0;
};

struct FakeAnalytics : AnalyticsServices {
    // The pair holds the starting level and the number of levels gained, not the level reached.
    void LogLevelUp(LogSourceType, int from, int amount) override { levelUps.emplace_back(from, amount); }
    void Logd0_flow_check(int index, const std::string&) override { checkpoints.push_back(index); }
    void LogLevelForAttribution(int level) override { attributedLevels.push_back(level); }

    std::vector<std::pair<int, int>> levelUps;
    std::vector<int> checkpoints;
    std::vector<int> attributedLevels;
};

class CharacterRulesTest : public PlayerTest {
protected:
    // A level's row holds the cost of leaving it, so the target's own row is left out: from 5 to
    // 25 adds rows 5 to 24, and equal levels give 0.
    static Decimal ExpBetween(int from, int to) {
        Decimal exp;
        for (int level = from; level < to; ++level) {
            exp += Decimal(TableManager::LevelInfoTable()[level].LevelUpExp);
        }
        return exp;
    }

    // Buys one point per call and does not check whether any are left; a test has to set a level
    // that affords them.
    void Spend(StatType attribute, int points) {
        for (int count = 0; count < points; ++count) {
            character.LevelUpUserStat(attribute);
        }
    }

    CharacterRules& character = state.Character();
    StatPresetRules& presets = state.StatPresets();
    FakeModels& models = services.Install<CharacterServices, FakeModels>();
    FakeAnalytics& analytics = services.Install<AnalyticsServices, FakeAnalytics>();
};

TEST_F(CharacterRulesTest, OneGainMayRaiseManyLevelsAndIsAnnouncedOnce) {
    records.userStatInfo.Level = 5;
    // The level was written past the rules, so the derived stats have to catch up before the gain
    // is measured.
    character.UpdateCharacterBaseStat();
    // Has to come before the gain: the list behind this reference fills as events are raised.
    const auto& gains = services.Collect<UpdateUserExpEventData>();

    // Pays for exactly 20 levels and leaves 7 over, which must remain as experience.
    ExpectChangesMarked([&] { character.AddExp(ExpBetween(5, 25) + 7, true, SOURCE); });

    EXPECT_EQ(character.GetUserLevel(), 25);
    EXPECT_EQ(character.GetExp(), 7);
    EXPECT_GT(records.userStatInfo.UserPower, 0);
    // An assertion that ends the test, because back() on an empty list is undefined.
    ASSERT_EQ(std::ranges::count(services.events, UIEventType::EVENT_UPDATE_EXP), 1);
    EXPECT_EQ(gains.back().PrevLevel, 5);
    EXPECT_EQ(gains.back().Level, 25);
    EXPECT_TRUE(gains.back().UpdateLevel);
    EXPECT_THAT(services.notices, testing::Contains("Level 25 reached!"));
    EXPECT_THAT(analytics.levelUps, ElementsAre(std::pair(5, 20)));
    EXPECT_THAT(analytics.checkpoints, ElementsAre(200, 300));
    // Each level passed on the way is attributed, so a listed level within the jump is not missed.
    EXPECT_THAT(analytics.attributedLevels, testing::ElementsAreArray(std::views::iota(6, 26)));
}

TEST_F(CharacterRulesTest, ExperienceGathersUntilTheLevelIsPaid) {
    const auto& gains = services.Collect<UpdateUserExpEventData>();

    // One short of the price of level 2: an event is still raised, but without a level change.
    ExpectChangesMarked([&] { character.AddExp(ExpBetween(1, 2) - 1, true, SOURCE); });
    EXPECT_FALSE(gains.at(0).UpdateLevel);

    // This point completes the level. The flag is false, so no notice appears, whereas the same
    // flag set to true gave one in the test above.
    character.AddExp(1, false, SOURCE);
    EXPECT_EQ(character.GetUserLevel(), 2);
    EXPECT_THAT(services.notices, IsEmpty());
}

TEST_F(CharacterRulesTest, ASavedLevelReadsWithinTheLevelsOfPlay) {
    const int highest = GameVariables::MaxUserLevel();
    // Levels outside the range are planted in the save and must be clamped when read, to 1 from
    // below and to the highest from above.
    for (const auto& [saved, read] :
         {std::pair{std::numeric_limits<int>::min(), 1}, std::pair{0, 1}, std::pair{highest + 1, highest},
          std::pair{std::numeric_limits<int>::max(), highest}}) {
        records.userStatInfo.Level = saved;
        EXPECT_EQ(character.GetUserLevel(), read) << saved;
    }
}

TEST_F(CharacterRulesTest, TheHighestLevelDropsExperience) {
    const int highest = GameVariables::MaxUserLevel();
    records.userStatInfo.Level = highest - 1;

    // One fifth of this pays for the last level; the other four fifths have nowhere to go and are
    // dropped.
    character.AddExp(ExpBetween(highest - 1, highest) * 5, false, SOURCE);
    EXPECT_EQ(character.GetUserLevel(), highest);
    EXPECT_EQ(character.GetExp(), 0);
    ExpectNoChange([&] { character.AddExp(100, false, SOURCE); });
}

TEST_F(CharacterRulesTest, AMissingLevelRowStopsTheClimbAndKeepsTheExperience) {
    Table<LevelInfoData> onlyFirst;
    // Level 1 costs 10, so 1000 leaves 990 at level 2. That level has no row and so no price, and
    // the climb must stop there rather than take it as free.
    onlyFirst.Add(1, {.Level = 1, .LevelUpExp = 10});
    ReplaceRows(TableManager::LevelInfoTable(), onlyFirst);

    character.AddExp(1000, false, SOURCE);
    EXPECT_EQ(character.GetUserLevel(), 2);
    EXPECT_EQ(character.GetExp(), 990);
}

TEST_F(CharacterRulesTest, TheGuideEventStartsWhenItsLevelIsCrossed) {
    Edit(shared.newUserGuideEventConstData, [](auto& guide) { guide.minLevel = 10; });

    // The second number is the running total of events: 9 is below the threshold, 10 crosses it
    // once, and neither staying at 10 nor going on to 11 starts another.
    for (const auto [level, events] : {std::pair(9, 0), {10, 1}, {10, 1}, {11, 1}}) {
        character.SetUserLevel(level);
        EXPECT_EQ(models.guideEvents, events) << level;
    }
}

TEST_F(CharacterRulesTest, PointsBuyAttributesUntilTheyAreReset) {
    // Level 2 gives 10 points, 5 for each level.
    records.userStatInfo.Level = 2;
    EXPECT_EQ(character.GetResetStatCost(), 0);

    ExpectChangesMarked([&] { Spend(ADD_STR, 4); });
    EXPECT_EQ(character.GetResetStatCost(), 2);
    Spend(ADD_DEX, 1);
    EXPECT_EQ(character.GetResetStatCost(), 4);
    // ADD_HP is not an attribute that points can buy, so this uses none: 10 - 4 - 1 leaves 5.
    Spend(ADD_HP, 1);
    EXPECT_EQ(character.GetRemainStatPoint(), 5);

    // 2 + 3 uses up the last 5 points.
    Spend(ADD_AGI, 2);
    Spend(ADD_LUK, 3);
    EXPECT_FALSE(character.ShouldLevelUpUserStat());
    EXPECT_EQ(character.GetBaseTotalStat(ADD_AGI), 2);
    EXPECT_EQ(character.GetBaseTotalStat(ADD_LUK), 3);

    ExpectChangesMarked([&] { character.ResetStat(); });
    EXPECT_EQ(character.GetRemainStatPoint(), 10);
    EXPECT_EQ(character.GetBaseTotalStat(ADD_STR), 0);
}

/// Points that a save holds below nothing count as none, and points past any play add up without wrapping.
TEST_F(CharacterRulesTest, SavedPointsCountBetweenNoneAndTheTopOfTheirType) {
    constexpr int TOP = std::numeric_limits<int>::max();
    records.userStatInfo.Level = GameVariables::MaxUserLevel();
    character.UpdateCharacterBaseStat();
    // Taken while the spread is still untouched, as the expected value for the last case below.
    const int pointsAtTheHighestLevel = character.GetRemainStatPoint();
    // Level, str and dex are planted in the save; remaining and shownStr are what the rules must
    // then answer. In the second case two TOPs would wrap to -2 in 32 bits and leave 5 + 2 = 7
    // points. Held at TOP, the used points leave 5 - TOP.
    const struct {
        const char* what;
        int level;
        int str;
        int dex;
        int remaining;
        int shownStr;
    } cases[] = {
        {"a spread below nothing gives no point back", 1, -50, 0, 5, 0},
        {"spreads past any play leave no point", 1, TOP, TOP, -TOP + 5, TOP},
        {"a level past any play gives the points of the highest", TOP, 0, 0, pointsAtTheHighestLevel, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        records.userStatInfo.Level = c.level;
        records.userStatInfo.UserStr = c.str;
        records.userStatInfo.UserDex = c.dex;
        // The fields above bypass the rules, so the values read below must be worked out again
        // first.
        character.UpdateCharacterBaseStat();
        EXPECT_EQ(character.GetRemainStatPoint(), c.remaining);
        EXPECT_EQ(character.ShouldLevelUpUserStat(), c.remaining > 0);
        EXPECT_EQ(character.GetBaseTotalStat(ADD_STR), c.shownStr);
    }

    records.userStatInfo.Level = 1;
    records.userStatInfo.UserStr = -50;
    records.userStatInfo.UserDex = 0;
    // Buying starts from 0 and not from the planted -50, so one point gives 1 instead of -49.
    Spend(ADD_STR, 1);
    EXPECT_EQ(character.GetBaseTotalStat(ADD_STR), 1);
}

TEST_F(CharacterRulesTest, PointsSpentEarlyInTheTrainingAreReported) {
    constexpr int64_t MISSION = 880001;
    PutRows(TableManager::TrainingMissionInfoTable(), {{.Id = MISSION, .MissionNo = 9}});
    records.curTrainingMission.MissionId = MISSION;
    records.userStatInfo.UserStr = 98;

    // Goes from 98 to 100 in two purchases, only one of which may report.
    Spend(ADD_STR, 2);
    EXPECT_THAT(analytics.checkpoints, ElementsAre(330));
}

TEST_F(CharacterRulesTest, APromotionReplacesTheLastOnesStatsAndOpensASlot) {
    character.SetPromotionWithNo(2);
    // Held by reference, so the slot opened by the next promotion must show up in this same list.
    const AbilitySlotList& slots = state.Abilities().MakeEmptyAbilityStat(PromotionType::RED1);
    EXPECT_EQ(slots.size(), 3);

    // This is the row behind promotion 3. With its second stat set to NONE, it yields a single
    // entry.
    EditRow(TableManager::PromotionInfoTable(), 103, [](auto& row) {
        row.StatType1 = ADD_EVA;
        row.StatValue1 = 9;
        row.StatType2 = NONE;
    });
    ExpectChangesMarked([&] { character.SetPromotionWithNo(3); });
    // ElementsAre allows no other entry, so the stats of promotion 2 must be gone.
    EXPECT_THAT(state.StatsOf(StatSource::PROMOTION).Entries(), ElementsAre(StatData{ADD_EVA, 9}));
    EXPECT_EQ(slots.size(), 4);

    // A number without a promotion must leave the current one in place.
    ExpectNoChange([&] { character.SetPromotionWithNo(-1); });
}

TEST_F(CharacterRulesTest, ALookMustBeReachedOrSpecial) {
    records.userStatInfo.Promotion = 201;
    records.userStatInfo.AppearanceType = 0;
    // A saved look of 0 is filled in from the promotion reached, here RED2.
    ExpectChangesMarked([&] { character.InitAppearanceType(); });
    EXPECT_EQ(character.GetAppearanceType(), PromotionType::RED2);

    // RED3 lies beyond the promotion reached and is refused; the earlier RED1 is allowed, and a
    // second init keeps that choice.
    ExpectNoChange([&] { character.SetAppearanceType(PromotionType::RED3); });
    character.SetAppearanceType(PromotionType::RED1);
    ExpectNoChange([&] { character.InitAppearanceType(); });

    const auto snapshot = Snapshot();
    // The special look is refused on a snapshot, though the same call succeeds on the live state.
    snapshot->Character().SetAppearanceType(PromotionType::LYCAN);
    character.SetAppearanceType(PromotionType::LYCAN);
    EXPECT_EQ(snapshot->Character().GetAppearanceType(), PromotionType::RED1);
    EXPECT_EQ(character.GetAppearanceType(), PromotionType::LYCAN);
}

TEST_F(CharacterRulesTest, APresetReplacesTheSpreadIfTheLevelAffordsIt) {
    records.userStatInfo.Level = 2;
    // 6 + 4 spends all 10 points of level 2, so the preset needs every one of them.
    Spend(ADD_DEX, 6);
    Spend(ADD_LUK, 4);
    ExpectChangesMarked([&] { presets.AddStatPresetData("swift"); });
    presets.AddStatPresetData("");
    character.ResetStat();
    // A different spread, so that loading the preset visibly replaces it.
    Spend(ADD_STR, 1);

    ExpectNoChange([&] { presets.LoadStatPresetData("unknown"); });
    ExpectNoChange([&] { presets.LoadStatPresetData(""); });
    // Level 1 gives 5 points and the preset needs 10, so it must not load.
    records.userStatInfo.Level = 1;
    ExpectNoChange([&] { presets.LoadStatPresetData("swift"); });

    records.userStatInfo.Level = 2;
    ExpectChangesMarked([&] { presets.LoadStatPresetData("swift"); });
    EXPECT_EQ(character.GetBaseTotalStat(ADD_STR), 0);
    EXPECT_EQ(character.GetBaseTotalStat(ADD_DEX), 6);
    EXPECT_EQ(character.GetBaseTotalStat(ADD_LUK), 4);
}

TEST_F(CharacterRulesTest, ATamperedPresetIsNotApplied) {
    constexpr int HUGE = std::numeric_limits<int>::max();
    records.userStatInfo.Level = 2;
    const int total = character.GetTotalStatPoint();
    // Both presets would pass a check of the plain sum: at level 2, -5 + 15 is exactly the total
    // of 10, and HUGE + HUGE + 2 wraps to 0 in 32 bits. Each part has to be checked and the sum
    // taken in a wider type or with a bound.
    records.userStatInfo.PresetList = {
        {.N = "negative", .S = -5, .D = total + 5},
        {.N = "overflow", .S = HUGE, .D = HUGE, .L = 2},
    };

    ExpectNoChange([&] { presets.LoadStatPresetData("negative"); });
    ExpectNoChange([&] { presets.LoadStatPresetData("overflow"); });
    EXPECT_EQ(character.GetUsedStatPoint(), 0);
}

TEST_F(CharacterRulesTest, PresetsAreLimitedAndRemovedOneAtATime) {
    const auto snapshot = Snapshot();
    for (int count = 0; count < 7; ++count) {
        // The same name may be added again; seven tries leave five presets in the live list and
        // six in the snapshot's.
        presets.AddStatPresetData("same");
        snapshot->StatPresets().AddStatPresetData("same");
    }
    EXPECT_EQ(presets.GetStatPresetDataList().size(), 5);
    EXPECT_EQ(snapshot->StatPresets().GetStatPresetDataList().size(), 6);

    // All five share the name, yet only one goes, leaving 4.
    ExpectChangesMarked([&] { presets.RemoveStatPresetData("same"); });
    EXPECT_EQ(presets.GetStatPresetDataList().size(), 4);
}

}  // namespace
}  // namespace ember
