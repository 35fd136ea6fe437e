/*
 * Covers skill stones from gaining them to setting them into skills, composing, drawing, presets
 * and the collection. A stone is a record with its own key, a skill holds the key of the stone set
 * into it, and stats are summed over the skills. Adding a stone also feeds the collection, whose
 * levels have their own stats and rewards. Tests with exact numbers call UseOwnRows before they
 * add stones, while those on draws and shipped stones keep the game's tables. Saves that the rules
 * would not produce are written directly into the records.
 */
#include <limits>

#include "player/rules/skill_stones/SkillStoneCollectionRules.h"
#include "player/rules/skill_stones/SkillStonePresetRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/skills/SkillRules.h"
#include "tables/rows/SkillRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int64_t SLASH = 11;
constexpr int64_t NOVA = 12;
// Has a row in the skill table, but the fixture never adds it to the player.
constexpr int64_t UNLEARNED = 13;

constexpr int64_t MIGHT_STONE = 1;
constexpr int64_t SLASH_STONE = 2;
constexpr int64_t EVENT_STONE = 3;
constexpr int64_t TOP_STONE = 4;
// No stone row has this id, though a stone with it can still be added and owned.
constexpr int64_t UNKNOWN_STONE = 99;
constexpr int64_t REWARD = GameVariables::BlueGemItemId;

class SkillStoneRulesTest : public PlayerTest {
protected:
    SkillStoneRulesTest() {
        state.Skills().AddSkill(SLASH);
        state.Skills().AddSkill(NOVA);
    }

    void UseOwnRows() {
        using enum SkillStoneEffectType;

        // Emptying the table first leaves one stone in each of grades 1, 2 and 6, so the result of
        // a compose is known. MIGHT_STONE gives strength twice, 50 + 30 = 80, which shows that
        // both effects count. SLASH_STONE fills just its second effect and fits the SLASH skill
        // alone.
        ReplaceRows(TableManager::SkillStoneInfoTable(), {});
        PutRows(TableManager::SkillStoneInfoTable(), {{.Id = MIGHT_STONE,
                                                       .Grade = 1,
                                                       .StoneType = SkillStoneType::NORMAL,
                                                       .EffectType1 = ADD_STR,
                                                       .EffectValue1 = 50,
                                                       .EffectType2 = ADD_STR,
                                                       .EffectValue2 = 30},
                                                      {.Id = SLASH_STONE,
                                                       .Grade = 2,
                                                       .SkillId = SLASH,
                                                       .StoneType = SkillStoneType::ATTACK,
                                                       .EffectType2 = ADD_ATTACK_RANGE,
                                                       .EffectValue2 = 2},
                                                      {.Id = EVENT_STONE, .Grade = 6, .IsEventItem = true}});

        PutRows(TableManager::SkillStoneCollectionInfoTable(),
                {{.SkillStoneId = MIGHT_STONE,
                  .StatType = StatType::ADD_POWER,
                  .BaseStatValue = 10,
                  .AddStatValue = 3,
                  .RewardId = REWARD,
                  .RewardCount = 20},
                 {.SkillStoneId = SLASH_STONE, .RewardId = REWARD, .RewardCount = 7}});
    }

    int64_t Add(int64_t stoneId) {
        stones.AddSkillStone(stoneId);
        // The saved key is that of the stone added last, so it is read before anything else is
        // added.
        return records.userStatInfo.SavedDBKey;
    }

    SkillStoneRules::StoneList AddMany(int64_t stoneId, int count) {
        SkillStoneRules::StoneList added;
        for (int index = 0; index < count; ++index) {
            // Copies of the records are handed back, ready to be passed as compose materials.
            added.push_back(*stones.GetSkillStoneData(Add(stoneId)));
        }
        return added;
    }

    int64_t AddInto(int64_t skillId, int64_t stoneId) {
        const int64_t key = Add(stoneId);
        // An ASSERT would not compile here, since it can only be used in functions that return
        // void.
        EXPECT_TRUE(stones.EquipSkillStone(key, skillId, error));
        return key;
    }

    int64_t StoneOf(int64_t skillId) { return records.skillMap.At(skillId).SkillStoneDBKey; }
    double Strength() { return stones.GetSkillStoneTotalStat(StatType::ADD_STR); }

    SkillStoneRules& stones = state.SkillStones();
    SkillStonePresetRules& presets = state.SkillStonePresets();
    SkillStoneCollectionRules& collection = state.SkillStoneCollection();
    EquipSkillStoneErrorType error{};
};

TEST_F(SkillStoneRulesTest, AStoneSitsInOneSkillAndGivesOnlyThere) {
    UseOwnRows();
    // Setting the stone into SLASH afterwards must take it out of NOVA. Its strength is then still
    // 80 and not 160.
    const int64_t might = AddInto(NOVA, MIGHT_STONE);

    ExpectChangesMarked([&] { EXPECT_TRUE(stones.EquipSkillStone(might, SLASH, error)); });
    EXPECT_EQ(StoneOf(NOVA), 0);
    EXPECT_EQ(Strength(), 80);
    // A stone that sits in a skill cannot be removed.
    ExpectNoChange([&] { EXPECT_FALSE(stones.RemoveSkillStone(might)); });

    // The new stone pushes MIGHT_STONE out of SLASH, so its strength is gone. It is free again,
    // which is why the same removal succeeds a few steps later.
    const int64_t slash = AddInto(SLASH, SLASH_STONE);
    EXPECT_EQ(Strength(), 0);
    EXPECT_EQ(stones.GetSkillStoneEffectValue(SLASH, SkillStoneEffectType::ADD_ATTACK_RANGE), 2);
    EXPECT_EQ(stones.GetSkillStoneEffectValue(SLASH, SkillStoneEffectType::ADD_ATTACK_COUNT), 0);
    ExpectChangesMarked([&] { EXPECT_TRUE(stones.RemoveSkillStone(might)); });

    ExpectChangesMarked([&] { stones.UnequipSkillStone(slash); });
    EXPECT_EQ(stones.GetSkillStoneEffectValue(SLASH, SkillStoneEffectType::ADD_ATTACK_RANGE), 0);
}

TEST_F(SkillStoneRulesTest, AStoneThatTheSaveSetsIntoTwoSkillsGivesOnce) {
    UseOwnRows();
    const int64_t might = AddInto(NOVA, MIGHT_STONE);
    // Written directly because setting the stone through the rules would move it. The stat is then
    // updated by hand and must count the stone once.
    records.skillMap.At(SLASH).SkillStoneDBKey = might;

    stones.UpdateSkillStoneStat();
    EXPECT_EQ(Strength(), 80);
}

TEST_F(SkillStoneRulesTest, ARefusedStoneChangesNothingAndHasANotice) {
    using enum EquipSkillStoneErrorType;
    UseOwnRows();

    // One case for each reason, with words that its notice must contain. The stones are added
    // while the list is built, so they are already owned when the loop checks that a refusal
    // changes nothing.
    const std::tuple<int64_t, int64_t, EquipSkillStoneErrorType, std::string> cases[] = {
        {0, SLASH, INVALID_DB_KEY, "valid"},
        {777, SLASH, DONT_HAVE_SKILL_STONE, "not own"},
        {Add(MIGHT_STONE), UNLEARNED, DONT_HAVE_SKILL,
         Localization::Dev(TableManager::SkillInfoTable()[UNLEARNED].Name)},
        {Add(UNKNOWN_STONE), SLASH, DATA_ERROR, "data"},
        {Add(SLASH_STONE), NOVA, INCORRECT_ATTACK_SKILL_ID, "another skill"},
    };
    for (const auto& [key, skillId, reason, words] : cases) {
        ExpectNoChange([&] { EXPECT_FALSE(stones.EquipSkillStone(key, skillId, error)); });
        EXPECT_EQ(error, reason);

        // Earlier notices are dropped, so the match sees exactly the one for this case.
        services.Forget();
        stones.ShowEquipSkillStoneErrorNotice(skillId, error);
        EXPECT_THAT(services.notices, ElementsAre(HasSubstr(words)));
    }
}

TEST_F(SkillStoneRulesTest, ComposingNeedsFourDifferentFreeStones) {
    UseOwnRows();
    const auto free = AddMany(MIGHT_STONE, 3);
    const int64_t locked = Add(MIGHT_STONE);
    stones.SetSkillStoneLock(locked, true);

    // Three good stones are joined by a locked one, one set into a skill, a repeat of the first
    // and a key that is not owned. A single bad material must refuse the whole compose and use up
    // nothing.
    for (const int64_t fourth : {locked, AddInto(SLASH, MIGHT_STONE), free[0].DBKey, int64_t{777}}) {
        auto materials = free;
        materials.push_back({.DBKey = fourth});
        ExpectNoChange([&] { EXPECT_FALSE(stones.ComposeSkillStone(1, materials)); });
    }
    // The list offered for composing leaves out the locked stone and the one in SLASH.
    EXPECT_EQ(stones.MakeSkillStoneDataListForCompose(1).size(), 3u);
}

TEST_F(SkillStoneRulesTest, ComposingSometimesRaisesTheGrade) {
    UseOwnRows();

    int successes = 0;
    for (int round = 1; round <= 400; ++round) {
        // Five materials are accepted too and all are used up. Each round adds five stones and
        // leaves one, so the count equals the round.
        const auto result = stones.ComposeSkillStone(1, AddMany(MIGHT_STONE, 5));
        ASSERT_TRUE(result);
        // A result of the next grade is SLASH_STONE, the one stone of grade 2. Otherwise a stone
        // of grade 1 comes back without success.
        EXPECT_EQ(result->SuccessCompose, result->Id == SLASH_STONE);
        EXPECT_EQ(stones.GetUserSkillStoneCount(), round);
        successes += result->SuccessCompose;
    }
    // About 15 in 100 succeed, so 60 of 400 are expected. The margin of 25 is more than three
    // standard deviations, about 7 each, so chance rarely breaks the test.
    EXPECT_NEAR(successes, 60, 25);
}

TEST_F(SkillStoneRulesTest, OnlyASnapshotComposesEventStones) {
    UseOwnRows();
    const auto materials = AddMany(EVENT_STONE, 4);
    // Event stones may be used as materials, but here the one stone of grade 6 is an event stone,
    // and a live player cannot get it as a result. A snapshot can.
    ExpectNoChange([&] { EXPECT_FALSE(stones.ComposeSkillStone(6, materials)); });
    EXPECT_TRUE(Snapshot()->SkillStones().ComposeSkillStone(6, materials));

    // The materials are still there, since the snapshot used up its own copy. With an ordinary
    // stone of grade 6 in the table the same call works, and at this top grade it counts as a
    // success although the grade cannot rise.
    PutRows(TableManager::SkillStoneInfoTable(), {{.Id = TOP_STONE, .Grade = 6}});
    ExpectChangesMarked([&] {
        const auto result = stones.ComposeSkillStone(6, materials);
        EXPECT_EQ(result.value().Id, TOP_STONE);
        EXPECT_TRUE(result.value().SuccessCompose);
    });
}

TEST_F(SkillStoneRulesTest, ASummonIsOfElevenOrThirtyFive) {
    int cost = 0;
    // One topaz short of the 3150 that thirty-five draws cost. That cost is reported even when it
    // cannot be paid, while a count that is not offered reports 0.
    Give(GameVariables::TopazId, 3149);

    EXPECT_TRUE(stones.CanGachaSkillStone(11, cost));
    EXPECT_FALSE(stones.CanGachaSkillStone(35, cost));
    EXPECT_EQ(cost, 3150);
    EXPECT_FALSE(stones.CanGachaSkillStone(10, cost));
    EXPECT_EQ(cost, 0);
}

TEST_F(SkillStoneRulesTest, ShippedStonesCanBeDrawnComposedAndCollected) {
    ExpectChangesMarked([&] {
        // The 500 draws run on the shipped tables, and one that yields no stone ends the loop.
        for (int draw = 0; draw < 500; ++draw) {
            ASSERT_TRUE(stones.GachaSkillStone());
        }
    });

    for (const SkillStoneInfoData& row : TableManager::SkillStoneInfoTable().Values()) {
        // Every shipped stone must have a possible compose result for its grade and a collection
        // row, or one of these calls fails.
        EXPECT_TRUE(stones.ComposeSkillStone(row.Grade, AddMany(row.Id, 4))) << row.Id;
        EXPECT_TRUE(collection.LevelUpSkillStoneCollectionLevel(row.Id)) << row.Id;
    }
}

TEST_F(SkillStoneRulesTest, APresetRestoresTheStonesThatAreLeft) {
    UseOwnRows();
    // Saved before any stone is set, so loading preset 0 later takes the stones out of both
    // skills.
    presets.SaveSkillStonePreset(0, "");
    const int64_t slash = AddInto(SLASH, SLASH_STONE);
    const int64_t might = AddInto(NOVA, MIGHT_STONE);
    ExpectChangesMarked([&] { presets.SaveSkillStonePreset(1, "Bosses"); });
    // Preset 2 was never saved, and loading it must not clear the skills.
    ExpectNoChange([&] { EXPECT_FALSE(presets.LoadSkillStonePreset(2)); });

    ExpectChangesMarked([&] { EXPECT_TRUE(presets.LoadSkillStonePreset(0)); });
    EXPECT_EQ(Strength(), 0);

    // This works because loading preset 0 has freed the stone. Preset 1 still names it, so SLASH
    // stays empty while NOVA gets its stone back.
    stones.RemoveSkillStone(slash);
    presets.LoadSkillStonePreset(1);
    EXPECT_EQ(StoneOf(SLASH), 0);
    EXPECT_EQ(StoneOf(NOVA), might);
    EXPECT_EQ(Strength(), 80);
}

TEST_F(SkillStoneRulesTest, APresetWithoutANameHasItsNumber) {
    presets.SaveSkillStonePreset(1, "");
    // The number is the preset's own index, with nothing added to it.
    EXPECT_EQ(presets.GetSkillStonePresetName(1), "Preset 1");

    ExpectChangesMarked([&] { EXPECT_TRUE(presets.SetSkillStonePresetName(1, "Bosses")); });
    // A name needs a saved preset to belong to, so preset 2 refuses one.
    ExpectNoChange([&] { EXPECT_FALSE(presets.SetSkillStonePresetName(2, "Raids")); });
    EXPECT_EQ(presets.GetSkillStonePresetName(1), "Bosses");
}

// Locking reaches just the stones that sit in skills, and unlocking clears those locks again.
TEST_F(SkillStoneRulesTest, LockingAllSparesFreeStones) {
    UseOwnRows();
    const int64_t equipped = AddInto(SLASH, MIGHT_STONE);
    const int64_t free = Add(MIGHT_STONE);

    ExpectChangesMarked([&] { presets.LockEquippedSkillStoneAll(); });
    EXPECT_TRUE(stones.IsSkillStoneLocked(equipped));
    EXPECT_FALSE(stones.IsSkillStoneLocked(free));

    ExpectChangesMarked([&] { presets.UnlockSkillStoneAll(); });
    EXPECT_FALSE(stones.IsSkillStoneLocked(equipped));
}

TEST_F(SkillStoneRulesTest, EachCollectionLevelTakesOneMoreStone) {
    UseOwnRows();
    AddMany(MIGHT_STONE, 8);
    Add(SLASH_STONE);
    Add(UNKNOWN_STONE);
    // Two levels of MIGHT_STONE pay 2 * 20 and one level of SLASH_STONE pays 7, which makes 47.
    // The stone without a collection row adds nothing.
    EXPECT_EQ(collection.TotalSkillStoneCollectionRewardValue(), 47);
    EXPECT_EQ(collection.GetSkillStoneCollectionTotalStat(StatType::ADD_POWER), 0);

    ExpectChangesMarked(
        [&] { EXPECT_EQ(collection.LevelUpSkillStoneCollectionLevelAll(), (CollectionReward{REWARD, 47})); });
    EXPECT_EQ(CountOf(REWARD), 47);
    // One stone is enough for the first level, as SLASH_STONE shows, and the second takes six
    // more, so 8 - 1 - 6 = 1 is left.
    EXPECT_EQ(collection.GetSkillStoneCollectionLevel(MIGHT_STONE), 2);
    EXPECT_EQ(collection.GetSkillStoneCollectionExp(MIGHT_STONE), 1);
    // Level 1 gives the base of 10 and each further level adds 3, so level 2 gives 13.
    EXPECT_EQ(collection.GetSkillStoneCollectionTotalStat(StatType::ADD_POWER), 13);

    ExpectNoChange([&] { EXPECT_FALSE(collection.LevelUpSkillStoneCollectionLevelAll()); });
}

TEST_F(SkillStoneRulesTest, ASavedCollectionLevelOutsideItsCountNeitherStallsNorOverflows) {
    UseOwnRows();
    constexpr int TOP = std::numeric_limits<int>::max();
    struct Case {
        int level;
        int exp;
        int levelUps;
        int expLeft;
    };
    // From level 0, levels cost 5, 6, 7...; a negative level reads as none, and the top takes no more.
    const Case cases[] = {{-2'000'000'000, 12, 2, 1}, {TOP, TOP, 0, TOP}, {TOP - 1, TOP, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The record is taken out first, so each case starts from exactly the level and experience
        // it names.
        records.skillStoneCollectionMap.Remove(MIGHT_STONE);
        records.skillStoneCollectionMap.Add(MIGHT_STONE, {MIGHT_STONE, c.level, c.exp});
        const CollectionLevelUps ups = collection.GetSkillStoneCollectionLevelUpCount(MIGHT_STONE);
        EXPECT_EQ(ups.count, c.levelUps);
        EXPECT_EQ(ups.remainExp, c.expLeft);
        EXPECT_EQ(collection.CanLevelUpSkillStoneCollectionLevel(MIGHT_STONE), c.levelUps > 0);
    }
}

TEST_F(SkillStoneRulesTest, ASavedCollectionLevelBelowTheFirstGivesNoStat) {
    UseOwnRows();
    // Worked out plainly, level -3 would give 10 + 3 * (-4) = -2. The stat must be missing from
    // the map altogether, not present with a zero or a negative value.
    records.skillStoneCollectionMap.Add(MIGHT_STONE, {MIGHT_STONE, -3, 0});

    collection.UpdateSkillStoneCollectionStat();
    EXPECT_EQ(collection.GetSkillStoneCollectionTotalStat(StatType::ADD_POWER), 0);
    EXPECT_TRUE(collection.GetSkillStoneCollectionTotalStatMap().Values().empty());
}

}  // namespace
}  // namespace ember
