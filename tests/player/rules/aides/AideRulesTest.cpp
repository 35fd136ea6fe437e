/*
 * Exercises aides, the artifacts they wear and the stats that both add up to. Two small tables
 * replace the game's rows, so expected totals can be worked out by hand. Tests either go through
 * the rules, which check, change and mark the records, or write a damaged save straight into the
 * records and then ask the rules to read it. Slots in the records, the lookup of who wears an
 * artifact and the summed stats have to agree, and many tests compare two of them after one
 * changes.
 */
#include "player/rules/aides/AideRules.h"
#include "player/rules/aides/ArtifactRules.h"
#include "player/stats/StatRebuild.h"
#include "tables/GameVariables.h"
#include "tables/rows/AideRows.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum StatType;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr int64_t BLOOD = GameVariables::LevelUpAideCostId;
constexpr int MAX_LEVEL = GameVariables::MaxAideLevel;

// Aide 1 wears group 1, aide 2 group 2. Artifact ids are group * 10 + grade.
class AideRulesTest : public PlayerTest {
protected:
    // The rows are emptied before the new ones go in, so that no other aide or artifact can add to
    // a total. InitAideData comes last because it fills the player's aides from the table as it
    // stands then. Aide 2 has no second ability and no synergy stat on purpose: the gap is what
    // the ability list test needs.
    AideRulesTest() {
        ReplaceRows(TableManager::AideInfoTable(), {});
        PutRows(TableManager::AideInfoTable(), {{.Id = 1,
                                                 .ArtifactGroupNo = 1,
                                                 .ArtifactSynergeStatType = ADD_HP,
                                                 .ArtifactSynergeStatValue = 500,
                                                 .StatType1 = ADD_STR,
                                                 .StatValue1 = 1,
                                                 .StatType2 = ADD_DEX,
                                                 .StatValue2 = 2,
                                                 .StatType3 = ADD_AGI,
                                                 .StatValue3 = 3,
                                                 .StatType4 = ADD_LUK,
                                                 .StatValue4 = 4,
                                                 .StatType5 = MOD_STR,
                                                 .StatValue5 = 5},
                                                {.Id = 2,
                                                 .ArtifactGroupNo = 2,
                                                 .StatType1 = ADD_STR,
                                                 .StatValue1 = 10,
                                                 .StatType3 = ADD_AGI,
                                                 .StatValue3 = 30,
                                                 .StatType4 = ADD_LUK,
                                                 .StatValue4 = 40,
                                                 .StatType5 = MOD_STR,
                                                 .StatValue5 = 50}});

        ReplaceRows(TableManager::ArtifactInfoTable(), {});
        for (const int group : {1, 2}) {
            for (int grade = 1; grade <= 5; ++grade) {
                PutRows(TableManager::ArtifactInfoTable(), {{.Id = group * 10 + grade,
                                                             .GroupNo = group,
                                                             .Grade = grade,
                                                             .StatType1 = ADD_HP,
                                                             .StatValue1 = 10,
                                                             .AddStatValue1 = 2,
                                                             .EndawmentStatType1 = MOD_DEX,
                                                             .EndawmentStatValue1 = 1}});
            }
        }
        aides.InitAideData();
    }

    // Writes the level into the record without paying a cost or summing the stats again. A test
    // that goes on to read ability stats calls UpdateAideAndArtifactStat first.
    void RaiseAide(int64_t aideId, int level) { records.aideMap.At(aideId).Level = level; }

    // Ids are listed once each, so the artifacts become owned without spares.
    void Own(std::initializer_list<int64_t> artifactIds) {
        for (const int64_t id : artifactIds) {
            artifacts.AddArtifact(id);
        }
    }

    double Stat(StatType type) { return aides.GetTotalAideAndArtifactStat(type); }

    AideRules& aides = state.Aides();
    ArtifactRules& artifacts = state.Artifacts();
    // The error fields are out parameters shared by all calls of a test, so an expectation on one
    // has to follow directly after the call it is about.
    LevelUpAideErrorType levelError{};
    EquipArtifactErrorType equipError{};
};

// Aide 3 has no row and reads as closed rather than failing. IsLastAide(7) is true because an id
// without a following aide counts as the last, known or not.
TEST_F(AideRulesTest, ANewPlayerHasEveryAideAtLevelZeroAndOnlyTheFirstOpen) {
    EXPECT_EQ(records.aideMap.Count(), 2);
    EXPECT_TRUE(aides.IsOpenedAide(1));
    EXPECT_FALSE(aides.IsOpenedAide(2));
    EXPECT_FALSE(aides.IsOpenedAide(3));
    EXPECT_THAT(aides.GetEquippedArtifactList(1),
                testing::Each(testing::Field(&EquippedArtifactData::IsLocked, true)));
    EXPECT_FALSE(aides.IsLastAide(1));
    EXPECT_TRUE(aides.IsLastAide(2));
    EXPECT_TRUE(aides.IsLastAide(7));
}

// The saved indexes 4 and -7 are ignored: the view numbers the slots 0, 1, 2 and so on by their
// place in the list, and the lock follows from that place and the aide's level. Trusting the saved
// number would show a slot twice or outside the row.
TEST_F(AideRulesTest, EachSlotIsViewedAtItsPositionWhateverIndexTheSaveHolds) {
    RaiseAide(1, 1);
    auto& slots = records.aideMap.At(1).ArtifactSlotDataList;
    ASSERT_GE(slots.size(), 2U);
    slots[0].SlotIndex = 4;
    slots[1].SlotIndex = -7;
    const std::vector<EquippedArtifactData> viewed = aides.GetEquippedArtifactList(1);
    ASSERT_EQ(viewed.size(), slots.size());
    for (size_t position = 0; position < viewed.size(); ++position) {
        EXPECT_EQ(viewed[position].SlotIndex, static_cast<int>(position));
        EXPECT_EQ(viewed[position].IsLocked, AideRules::IsArtifactSlotLocked(1, static_cast<int>(position)));
    }
}

TEST_F(AideRulesTest, TheThirteenthLevelOpensTheNextAide) {
    Give(BLOOD, 1'000'000);
    EXPECT_EQ(aides.GetLevelUpAideCost(1), 100);

    // The first level brings the first ability, ADD_STR 1, and opens slot 0.
    ExpectChangesMarked([&] { EXPECT_TRUE(aides.LevelUpAide(1, levelError)); });
    EXPECT_EQ(Stat(ADD_STR), 1);
    EXPECT_FALSE(aides.IsArtifactSlotLocked(1, 0));

    while (aides.GetAideLevel(1) < MAX_LEVEL) {
        // ASSERT and not EXPECT: a refused level-up leaves the level where it is, and the loop
        // would then never end.
        ASSERT_TRUE(aides.LevelUpAide(1, levelError));
    }
    EXPECT_TRUE(aides.IsOpenedAide(2));
    ExpectNoChange([&] { EXPECT_FALSE(aides.LevelUpAide(1, levelError)); });
    EXPECT_EQ(levelError, LevelUpAideErrorType::MAX_AIDE_LEVEL);
    // The fifth ability, MOD_STR 5, counts at the top level.
    EXPECT_EQ(Stat(MOD_STR), 5);
}

// The blood is ample at first, so the refusals for a closed aide and for a missing one cannot come
// from the cost.
TEST_F(AideRulesTest, ALevelUpIsRefusedInOrder) {
    Give(BLOOD, 1'000'000);
    ExpectNoChange([&] { EXPECT_FALSE(aides.LevelUpAide(2, levelError)); });
    EXPECT_EQ(levelError, LevelUpAideErrorType::NOT_OPEN_AIDE);
    EXPECT_FALSE(aides.CanLevelUpAide(9, levelError));
    EXPECT_EQ(levelError, LevelUpAideErrorType::DONT_HAVE_AIDE);

    // Give sets the amount rather than adding to it: 99 replaces the million and is one short of
    // the 100 that level 0 costs.
    Give(BLOOD, 99);
    EXPECT_FALSE(aides.CanLevelUpAide(1, levelError));
    EXPECT_EQ(levelError, LevelUpAideErrorType::NOT_ENOUGH_COST);

    // Level 12 comes to 12 * 30 + 100 = 460, and aide 2 pays twice that, 920.
    RaiseAide(2, 12);
    EXPECT_EQ(aides.GetLevelUpAideCost(2), (12 * 30 + 100) * 2);
}

// A saved level is held between 0 and MAX_LEVEL before it is used. For example, -1 reads as 0 and
// costs 100. Without the clamp, INT_MAX * 30 would overflow the cost.
TEST_F(AideRulesTest, ASavedLevelOutsideTheTableReadsAsItsEnds) {
    Give(BLOOD, 1'000'000);
    const std::pair<int, int> cases[] = {
        {-1, 0}, {INT_MIN, 0}, {MAX_LEVEL + 1, MAX_LEVEL}, {INT_MAX, MAX_LEVEL}};
    for (const auto& [saved, held] : cases) {
        RaiseAide(1, saved);
        EXPECT_EQ(aides.GetAideLevel(1), held) << saved;
        EXPECT_EQ(aides.GetLevelUpAideCost(1), held * 30 + 100) << saved;
        EXPECT_EQ(aides.IsArtifactSlotLocked(aides.GetAideLevel(1), 0), held == 0) << saved;
    }

    // The level-up starts from the clamped 0 and stores 1; adding one to the raw value would leave
    // the aide far below zero.
    RaiseAide(1, INT_MIN);
    EXPECT_TRUE(aides.LevelUpAide(1, levelError));
    EXPECT_EQ(aides.GetAideLevel(1), 1);
}

// Aide 2 has no second stat, so its list has four entries and ADD_AGI takes second place. What a
// level opens is counted in this shortened list, not by the column numbers of the row.
TEST_F(AideRulesTest, AnEmptyAbilityStatMovesTheLaterOnesForward) {
    EXPECT_THAT(AideRules::GetAideAbilityStatList(2),
                ElementsAre(FieldsAre(ADD_STR, 10), FieldsAre(ADD_AGI, 30), FieldsAre(ADD_LUK, 40),
                            FieldsAre(MOD_STR, 50)));
    RaiseAide(1, MAX_LEVEL);
    // Level 4 opens two abilities of aide 2, ADD_STR 10 and ADD_AGI 30. ADD_AGI is therefore 3 +
    // 30, while ADD_LUK has only the 4 of aide 1, since the 40 is third in the list.
    RaiseAide(2, 4);
    aides.UpdateAideAndArtifactStat();
    EXPECT_EQ(Stat(ADD_AGI), 3 + 30);
    EXPECT_EQ(Stat(ADD_LUK), 4);
    EXPECT_TRUE(aides.IsActivatedAideAbilityStat(2, 1));
    EXPECT_FALSE(aides.IsActivatedAideAbilityStat(2, 5));
}

TEST_F(AideRulesTest, SlotsOpenWithTheAidesLevel) {
    Own({11});
    // Aide 1 is open from the start, but at level 0 not even its first slot is.
    ExpectNoChange([&] { EXPECT_FALSE(aides.EquipArtifactToAide(11, 1, 0, equipError)); });
    EXPECT_EQ(equipError, EquipArtifactErrorType::IS_LOCKED_ARTIFACT_SLOT);

    // Level 7 opens slots 0 to 2, so slot 3 is the first one refused.
    RaiseAide(1, 7);
    EXPECT_TRUE(aides.CanEquipArtifactToAide(11, 1, 2, equipError));
    EXPECT_FALSE(aides.CanEquipArtifactToAide(11, 1, 3, equipError));
    EXPECT_FALSE(aides.CanEquipArtifactToAide(11, 2, 0, equipError));
    EXPECT_EQ(equipError, EquipArtifactErrorType::NOT_OPEN_AIDE);
    // Artifact 12 has a row in the table but is not owned, which is its own error.
    EXPECT_FALSE(aides.CanEquipArtifactToAide(12, 1, 0, equipError));
    EXPECT_EQ(equipError, EquipArtifactErrorType::DONT_HAVE_ARTIFACT);

    // A slot past the last counts as open.
    EXPECT_FALSE(AideRules::IsArtifactSlotLocked(MAX_LEVEL, 5));
}

TEST_F(AideRulesTest, AnArtifactIsWornByOneSlotAtATime) {
    RaiseAide(1, MAX_LEVEL);
    RaiseAide(2, MAX_LEVEL);
    Own({11, 12});

    ExpectChangesMarked([&] { EXPECT_TRUE(aides.EquipArtifactToAide(11, 1, 0, equipError)); });
    // Moving within one aide empties the old slot; otherwise the artifact would be worn in slots 0
    // and 3 at once.
    EXPECT_TRUE(aides.EquipArtifactToAide(11, 1, 3, equipError));
    EXPECT_EQ(aides.GetEquippedArtifactId(1, 0), 0);
    EXPECT_EQ(aides.GetEquippedArtifactId(1, 3), 11);

    // The same holds between aides: slot 3 of aide 1 is emptied and the lookup names aide 2 as the
    // holder.
    EXPECT_TRUE(aides.EquipArtifactToAide(11, 2, 0, equipError));
    EXPECT_EQ(aides.GetEquippedArtifactId(1, 3), 0);
    int64_t holder = 0;
    EXPECT_TRUE(aides.IsEquippedArtifact(11, holder));
    EXPECT_EQ(holder, 2);

    // What the slot held is freed, not moved.
    EXPECT_TRUE(aides.EquipArtifactToAide(12, 2, 0, equipError));
    // A failed lookup also sets the holder to 0, so the earlier 2 does not linger.
    EXPECT_FALSE(aides.IsEquippedArtifact(11, holder));
    EXPECT_EQ(holder, 0);
}

TEST_F(AideRulesTest, AnEquipThatCannotFreeTheArtifactChangesNothing) {
    RaiseAide(1, MAX_LEVEL);
    RaiseAide(2, MAX_LEVEL);
    Own({11, 12});
    ASSERT_TRUE(aides.EquipArtifactToAide(11, 1, 0, equipError));
    ASSERT_TRUE(aides.EquipArtifactToAide(12, 2, 0, equipError));

    // A damaged save that names the artifact without a slot for it.
    records.aideMap.At(1).ArtifactSlotDataList[0].EquippedArtifactId = 0;
    // The lookup still says that aide 1 wears artifact 11, but no slot can be found to take it
    // from. The refusal has to come before slot 0 of aide 2 is emptied, or artifact 12 would be
    // lost from it.
    ExpectNoChange([&] { EXPECT_FALSE(aides.EquipArtifactToAide(11, 2, 0, equipError)); });
    EXPECT_EQ(aides.GetEquippedArtifactId(2, 0), 12);
}

// Four artifacts of group 1 and one of group 2 give 5 * 10 HP and no synergy. Once 15 takes the
// place of 21, all five match the aide's group and its 500 is added.
TEST_F(AideRulesTest, FiveArtifactsOfTheAidesOwnGroupAddItsSynergy) {
    RaiseAide(1, MAX_LEVEL);
    Own({11, 12, 13, 14, 15, 21});
    for (int slot = 0; slot < 4; ++slot) {
        ASSERT_TRUE(aides.EquipArtifactToAide(11 + slot, 1, slot, equipError));
    }
    EXPECT_TRUE(aides.EquipArtifactToAide(21, 1, 4, equipError));
    EXPECT_FALSE(aides.IsArtifactSynergeActivated(1));
    EXPECT_EQ(Stat(ADD_HP), 5 * 10);

    EXPECT_TRUE(aides.EquipArtifactToAide(15, 1, 4, equipError));
    EXPECT_TRUE(aides.IsArtifactSynergeActivated(1));
    EXPECT_EQ(Stat(ADD_HP), 5 * 10 + 500);
    // Every owned artifact endows, worn or not.
    EXPECT_EQ(Stat(MOD_DEX), 6);
}

TEST_F(AideRulesTest, ASavedArtifactCountsItsMainStatsOnceAndOnlyInTheFiveSlots) {
    RaiseAide(1, MAX_LEVEL);
    RaiseAide(2, MAX_LEVEL);
    Own({11, 12});
    // Writes a slot past all the checks of the equip. The list grows when the slot lies beyond its
    // end, and the max keeps it from being cut when the slot is an early one.
    const auto wear = [&](int64_t aideId, int slot, int64_t artifactId) {
        std::vector<UserArtifactSlotData>& slots = records.aideMap.At(aideId).ArtifactSlotDataList;
        slots.resize(std::max<size_t>(slots.size(), slot + 1));
        slots[slot] = {.SlotIndex = slot, .EquippedArtifactId = artifactId};
    };
    // A damaged save: artifact 11 in two slots of aide 1 and one of aide 2, artifact 12 in a sixth slot.
    wear(1, 0, 11);
    wear(1, 1, 11);
    wear(2, 0, 11);
    wear(1, 5, 12);
    // The lookup of worn artifacts does not know of the direct writes, so it is built again from
    // the slots before the stats are summed. Artifact 11 then counts its 10 HP once although three
    // slots name it, and artifact 12 in the sixth slot adds none.
    aides.InitEquippedArtifactMap();
    aides.UpdateAideAndArtifactStat();
    EXPECT_EQ(Stat(ADD_HP), 10);
    EXPECT_EQ(Stat(MOD_DEX), 2) << "each owned artifact endows once";

    // All five slots are filled and the group matches, so the repeated id is what denies the
    // synergy.
    for (int slot = 0; slot < GameVariables::ArtifactSlotCountPerAide; ++slot) {
        wear(1, slot, 11);
    }
    EXPECT_FALSE(aides.IsArtifactSynergeActivated(1)) << "one artifact of the group is not five";
}

TEST_F(AideRulesTest, AnAideThatTheSaveListsUnderASecondIdGivesOnce) {
    RaiseAide(1, MAX_LEVEL);
    Own({11});
    ASSERT_TRUE(aides.EquipArtifactToAide(11, 1, 0, equipError));
    const double strength = Stat(ADD_STR);
    const double health = Stat(ADD_HP);
    // Key 99 gets a full copy of aide 1, worn artifact included. A sum that took each map entry at
    // its word would double both stats.
    records.aideMap.Set(99, records.aideMap.At(1));

    aides.UpdateAideAndArtifactStat();
    EXPECT_EQ(Stat(ADD_STR), strength);
    EXPECT_EQ(Stat(ADD_HP), health);
}

// A save that the game never writes can hold fewer slots than five: the ones it leaves out are empty slots,
// open as the aide's level opens them, that take an artifact and complete the synergy, by hand or by the
// automatic equip.
TEST_F(AideRulesTest, ASlotThatTheSaveLeavesOutIsAnEmptyOpenSlot) {
    constexpr size_t SAVED_SLOTS = 2;
    RaiseAide(1, MAX_LEVEL);
    Own({11, 12, 13, 14, 15});
    // Refers to the vector inside the record, not to its elements, so it stays valid while the
    // slot list is cut and grows again.
    std::vector<UserArtifactSlotData>& saved = records.aideMap.At(1).ArtifactSlotDataList;

    saved.resize(SAVED_SLOTS);
    const std::vector<EquippedArtifactData> viewed = aides.GetEquippedArtifactList(1);
    ASSERT_EQ(viewed.size(), static_cast<size_t>(GameVariables::ArtifactSlotCountPerAide));
    for (int position = 0; position < GameVariables::ArtifactSlotCountPerAide; ++position) {
        // Positions 2 to 4 are not in the save; they are viewed like the others, with artifact 0,
        // their own index and no lock.
        EXPECT_THAT(viewed[position], FieldsAre(0, position, false)) << position;
    }
    // Level 7 opens slots 0 to 2, so the missing slot 3 reads as locked, just as a saved one
    // would.
    RaiseAide(1, 7);
    EXPECT_TRUE(aides.GetEquippedArtifactList(1)[3].IsLocked) << "still locked below its level";
    RaiseAide(1, MAX_LEVEL);
    UnequipArtifactErrorType unequipError{};
    // Slot 4 is valid although the save lacks it, so the answer is that nothing is worn there, not
    // that the slot is unknown.
    EXPECT_FALSE(aides.CanUnequipArtifactFromAide(1, 4, unequipError));
    EXPECT_EQ(unequipError, UnequipArtifactErrorType::IS_NOT_EQUIPPED);

    // Filling in missing slots stops at the limit: -1 and the first index past the five are
    // refused, and the saved list keeps its two entries.
    for (const int outside : {-1, GameVariables::ArtifactSlotCountPerAide}) {
        ExpectNoChange([&] { EXPECT_FALSE(aides.EquipArtifactToAide(11, 1, outside, equipError)); });
        EXPECT_EQ(equipError, EquipArtifactErrorType::UNKOWN_ERROR) << outside;
        EXPECT_EQ(saved.size(), SAVED_SLOTS) << "no slot is made past the five";
    }

    // Artifacts 11 to 15 go to slots 0 to 4. From slot 2 on, the equip has to create the slot
    // first.
    for (int slot = 0; slot < GameVariables::ArtifactSlotCountPerAide; ++slot) {
        ASSERT_TRUE(aides.EquipArtifactToAide(11 + slot, 1, slot, equipError)) << EnumName(equipError);
    }
    EXPECT_EQ(aides.GetEquippedArtifactId(1, 4), 15);
    EXPECT_TRUE(aides.IsArtifactSynergeActivated(1));
    EXPECT_EQ(Stat(ADD_HP), 5 * 10 + 500);

    // The slots are emptied before the list is cut again, so no artifact is left counted as worn
    // by a slot that is gone.
    for (int slot = 0; slot < GameVariables::ArtifactSlotCountPerAide; ++slot) {
        ASSERT_TRUE(aides.UnEquipArtifactFromAide(1, slot, unequipError));
    }
    saved.resize(SAVED_SLOTS);
    aides.AutoEquip();
    // The automatic equip places higher grades first, 15 in slot 0 down to 11 in slot 4, which is
    // one of the slots it had to create.
    EXPECT_EQ(aides.GetEquippedArtifactId(1, 4), 11);
    EXPECT_TRUE(aides.IsArtifactSynergeActivated(1));
}

// For an artifact that is not owned the passed 5 and 5 change nothing, and the base 10 comes back.
// The main list has three entries and the endowment list two, with NONE and 0 where the row has no
// stat.
TEST_F(AideRulesTest, ArtifactStatsGrowWithLevelAndPolishing) {
    std::vector<StatData> main;
    std::vector<StatData> endowment;
    EXPECT_TRUE(aides.GetArtifactStatData(11, 5, 5, main, endowment));
    EXPECT_THAT(main, ElementsAre(FieldsAre(ADD_HP, 10), FieldsAre(NONE, 0), FieldsAre(NONE, 0)));
    EXPECT_EQ(endowment.size(), 2);

    Own({11});
    const std::vector<std::pair<int, int>> steps = {{0, 0}, {2, 0}, {2, 5}, {2, 10}};
    // Two levels add 2 * 2 to the base 10, giving 14. Polishing multiplies the result: 14 * 2.25 =
    // 31.5 at 5 and 14 * 4 = 56 at 10.
    const std::vector<double> values = {10, 14, 31.5, 56};
    for (size_t index = 0; index < steps.size(); ++index) {
        ASSERT_TRUE(aides.GetArtifactStatData(11, steps[index].first, steps[index].second, main, endowment));
        EXPECT_DOUBLE_EQ(main[0].Value, values[index]);
    }
    // An unknown id also empties the list, which still held the values of the last step.
    EXPECT_FALSE(aides.GetArtifactStatData(99, 0, 0, main, endowment));
    EXPECT_TRUE(main.empty());
}

// Aide 2 is served first although its level is lower, and level 4 gives it two slots: 24 and 23.
// Aide 1 then takes its own group, 13 and 11, before the better graded 22, and fills up with 22
// and 21. The six artifacts are used up by then, so its fifth slot stays empty.
TEST_F(AideRulesTest, AutoEquipFillsTheHighestAideFirst) {
    RaiseAide(1, MAX_LEVEL);
    RaiseAide(2, 4);
    Own({11, 13, 21, 22, 23, 24});

    ExpectChangesMarked([&] { aides.AutoEquip(); });
    std::vector<int64_t> second;
    std::vector<int64_t> first;
    for (int slot = 0; slot < 5; ++slot) {
        second.push_back(aides.GetEquippedArtifactId(2, slot));
        first.push_back(aides.GetEquippedArtifactId(1, slot));
    }
    EXPECT_THAT(second, ElementsAre(24, 23, 0, 0, 0));
    EXPECT_THAT(first, ElementsAre(13, 11, 22, 21, 0));
}

TEST_F(AideRulesTest, ASnapshotAndAReloadCountTheSameStats) {
    RaiseAide(1, 7);
    Own({11, 12, 21});
    ASSERT_TRUE(aides.EquipArtifactToAide(12, 1, 1, equipError));

    for (const auto& copy : {Snapshot(), Reloaded()}) {
        // The sums of the copy are rebuilt from its records before the comparison, so the test
        // shows that the records alone are enough to reach the live totals.
        RebuildStatSources(*copy);
        EXPECT_EQ(copy->StatsOf(StatSource::AIDE), state.StatsOf(StatSource::AIDE));
    }
    // One of the three owned artifacts is worn, giving 10. It also shows that the totals compared
    // above were not empty.
    EXPECT_EQ(Stat(ADD_HP), 10);
}

}  // namespace
}  // namespace ember
