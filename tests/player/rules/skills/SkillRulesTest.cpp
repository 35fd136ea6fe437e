/*
 * Checks the player's skill rules: owning and upgrading skills, laying them out in tabbed slots,
 * arousing them, and counting their cooldowns in a fight. The fixture first writes a few skills
 * with round numbers into the shared tables, then drives three rule objects that all work on one
 * player state. A skill enters through AddSkill, may be put into a slot of the current tab, and
 * its level and arousal then feed both the stats and the battle values. Many cases write levels or
 * steps straight into the record, as a save could hold them, and expect the rules to read them
 * within bounds.
 */
#include <limits>

#include "core/save/SecuredPrefs.h"
#include "player/rules/skills/SkillArousalRules.h"
#include "player/rules/skills/SkillCooldownRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/summons/SummonRules.h"
#include "tables/rows/SkillRows.h"
#include "tables/types/EffectType.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int64_t GOLD = GameVariables::GoldItemId;
constexpr int64_t SLASH = 8801;
constexpr int64_t NOVA = 8802;
constexpr int64_t RAGE = 8803;
constexpr int64_t MIGHT = 8804;
// The fixture gives this id no row, so it plays a skill that a save may hold but the table lacks.
constexpr int64_t UNKNOWN = 8899;

constexpr auto POWER_EFFECT = static_cast<int64_t>(EffectType::MOD_POWER);
constexpr auto BERSERK_EFFECT = static_cast<int64_t>(EffectType::BERSERK);

// The rule objects are references into the state of the base class, which is complete before they
// are bound. Tests may therefore write records directly and see the rules react to them.
class SkillRulesTest : public PlayerTest {
protected:
    SkillRulesTest() {
        using enum ArousalStatType;

        // Only SLASH has a last level. The others leave MaxLevel at 0, which the rules read as no
        // limit, so tests can raise NOVA to any level. NOVA's five ArousalType columns are its
        // steps in order: an Arousal of 2 has the power and the cooldown step, but not yet the
        // range.
        PutRows(TableManager::SkillInfoTable(),
                {{.Id = SLASH, .Grade = 1, .SkillType = SkillType::ATTACK, .MaxLevel = 4, .CoolTime = 10},
                 {.Id = NOVA,
                  .Grade = 3,
                  .SkillType = SkillType::ATTACK,
                  .Range = 3,
                  .MaxArousal = 5,
                  .AttackCount = 1,
                  .ModDamage = 100,
                  .AddModDamage = 10,
                  .CoolTime = 20,
                  .ArousalType1 = ADD_POWER,
                  .ArousalType2 = REDUCE_SKILL_COOLTIME,
                  .ArousalType3 = INCREASE_SKILL_RANGE,
                  .ArousalType4 = INCREASE_ATTACK_COUNT,
                  .ArousalType5 = ADD_SKILL_DMG},
                 {.Id = RAGE,
                  .Grade = 2,
                  .SkillType = SkillType::BUFF,
                  .EffectId1 = BERSERK_EFFECT,
                  .EffectTime = 5},
                 {.Id = MIGHT, .Grade = 1, .SkillType = SkillType::PASSIVE, .EffectId1 = POWER_EFFECT}});

        // An effect grows from level 1 upwards: POWER_EFFECT at level 4 gives 10 + 3 * 2 = 16.
        // BERSERK_EFFECT adds 0.5 a level to RAGE's own EffectTime of 5.
        PutRows(TableManager::EffectInfoTable(),
                {{.Id = POWER_EFFECT, .Value1 = 10, .AddValue1 = 2, .ModAddValue = 1},
                 {.Id = BERSERK_EFFECT, .AddValue1 = 0.5, .ModAddValue = 1}});

        // The table is emptied first, so that no other row can match the same arousal type and
        // level and change the expected sums.
        ReplaceRows(TableManager::SkillArousalStatInfoTable(), {});
        // Level in the ADD_POWER rows is matched with the grade of the skill, not with its level
        // or its step. NOVA is of grade 3 and so gets 30 from its first step, whatever its own
        // level.
        PutRows(TableManager::SkillArousalStatInfoTable(),
                {{.Id = 1, .ArousalEffectType = 2, .ArousalType = ADD_POWER, .Level = 1, .EffectValue = 10},
                 {.Id = 2, .ArousalEffectType = 2, .ArousalType = ADD_POWER, .Level = 2, .EffectValue = 20},
                 {.Id = 3, .ArousalEffectType = 2, .ArousalType = ADD_POWER, .Level = 3, .EffectValue = 30},
                 {.Id = 4, .ArousalEffectType = 2, .ArousalType = ADD_POWER, .Level = 4, .EffectValue = 40},
                 {.Id = 5, .ArousalEffectType = 1, .ArousalType = REDUCE_SKILL_COOLTIME, .EffectValue = 25},
                 {.Id = 6, .ArousalEffectType = 1, .ArousalType = INCREASE_SKILL_RANGE, .EffectValue = 2.5},
                 {.Id = 7, .ArousalEffectType = 1, .ArousalType = INCREASE_ATTACK_COUNT, .EffectValue = 1.5},
                 {.Id = 8, .ArousalEffectType = 1, .ArousalType = ADD_SKILL_DMG, .EffectValue = 50}});

        // Selects the first tab, the one Equip fills until a test switches to another.
        skills.SetEquippedSkillIndex(0);
    }

    // Writes level and steps past the upgrade rules, so any value a save might hold can be set,
    // and no stat is recalculated. The reference points into the player's record and ends when
    // that skill is removed. A second call for an owned skill also adds a spare copy.
    UserSkillInfo& Own(int64_t skillId, int level = 1, int arousalSteps = 0) {
        skills.AddSkill(skillId);

        UserSkillInfo& skill = *skills.GetSkillInfo(skillId);
        skill.Level = level;
        skill.Arousal = arousalSteps;
        return skill;
    }

    // Adds a copy on each call, so a skill that is already owned gains a spare. Tests that have
    // called Own use EquipSkill directly instead.
    void Equip(int64_t skillId, int index) {
        skills.AddSkill(skillId);
        skills.EquipSkill(skillId, index);
    }

    /// The state as a start of the game makes it from the save.
    static std::unique_ptr<PlayerState> Started(std::unique_ptr<PlayerState> loaded) {
        // The battle list is built before the saved tab is selected. Tests that read the bar or
        // the battle entries of a restarted player go through here first.
        loaded->Skills().CreateBattleSkillList();
        loaded->Skills().SetEquippedSkillIndex(loaded->Skills().GetCurEquippedSkillTabIndex());
        return loaded;
    }

    // Leaves out empty slots, which are null, so an expected bar names only the filled ones and an
    // empty map means a bare bar.
    static std::map<int, int64_t> BarOf(PlayerState& player) {
        std::map<int, int64_t> bar;
        for (int index = 0; index < GameVariables::MaxEquippedSkillCount; ++index) {
            if (const UserEquippedSkillInfo* slot = player.Skills().GetEquippedSkills()[index]) {
                bar[index] = slot->SkillId;
            }
        }
        return bar;
    }

    /// Both now and after a restart.
    void ExpectBar(const std::map<int, int64_t>& bar) {
        // The second check catches a layout that changed in memory but never reached the save. The
        // map is a copy, so it may outlive the restarted state it was read from.
        EXPECT_EQ(BarOf(state), bar);
        EXPECT_EQ(BarOf(*Started(Reloaded())), bar);
    }

    // Each frame moves the clock by 0.1 seconds before the cooldowns read it, so ten frames make
    // one second. Without arguments no companion speeds up or slows down anything.
    void CountDown(int frames, const CompanionCooldownEffects& own = {},
                   const CompanionCooldownEffects& opposing = {}) {
        for (int frame = 0; frame < frames; ++frame) {
            StepFrameOf(0.1);
            cooldowns.UpdateSkillCooltime(own, opposing);
        }
    }

    SkillRules& skills = state.Skills();
    SkillCooldownRules& cooldowns = state.SkillCooldowns();
    SkillArousalRules& arousal = state.SkillArousal();
};

// The first copy makes the skill owned at level 1 and is not counted. Only the second raises the
// count to 1, and the battle list still has a single entry.
TEST_F(SkillRulesTest, AFurtherCopyIsASpare) {
    ExpectChangesMarked([&] { skills.AddSkill(SLASH); });
    ExpectChangesMarked([&] { skills.AddSkill(SLASH); });

    EXPECT_EQ(skills.GetSkillLevel(SLASH), 1);
    EXPECT_EQ(skills.GetSkillCount(SLASH), 1);
    EXPECT_EQ(skills.GetBattleSkillList().Count(), 1);
}

TEST_F(SkillRulesTest, PricesFollowGradeTypeAndLevel) {
    // An attack skill asks 5 copies a level, so 20 * 5 = 100, and a passive one 4, so 20 * 4 = 80.
    // RAGE, a buff, also asks 4 a level up to level 15, but only one more at level 16.
    EXPECT_EQ(SkillRules::GetSkillUpgradeCount(SLASH, 20), 100);
    EXPECT_EQ(SkillRules::GetSkillUpgradeCount(MIGHT, 20), 80);
    EXPECT_EQ(SkillRules::GetSkillUpgradeCount(RAGE, 15), 60);
    EXPECT_EQ(SkillRules::GetSkillUpgradeCount(RAGE, 16), 61);
    // Gold is 5000 * grade * level, here 5000 * 3 * 10. A skill without a row costs the largest
    // number there is, so no purse can pay for it.
    EXPECT_EQ(SkillRules::GetSkillUpgradeCost(NOVA, 10), 150'000);
    EXPECT_EQ(SkillRules::GetSkillUpgradeCost(UNKNOWN, 1), Decimal::MaxValue());
    // The price per step rises at step 5: 2500 * (4 + 1) = 12,500 before it, 4500 * (5 + 1) =
    // 27,000 from it on.
    EXPECT_EQ(SkillArousalRules::GetSkillArousalCost(NOVA, 4), 12'500);
    EXPECT_EQ(SkillArousalRules::GetSkillArousalCost(NOVA, 5), 27'000);

    Own(SLASH, 2).Count = 4;
    // From level 2 to the last level 4 two upgrades remain, for 10 and 15 copies, less the 4
    // spares in hand.
    EXPECT_EQ(skills.GetRemainSkillCountForMaxLevel(SLASH), 10 + 15 - 4);
}

TEST_F(SkillRulesTest, UpgradesSpendCopiesAndReportTheGoldUpToTheTopLevel) {
    // Each refusal lacks one thing only: first a copy, 4 of the 5 needed, then a single gold, 4999
    // of 5000. Give sets the amount held rather than adding to it, so the second purse really is
    // short.
    Own(SLASH).Count = 4;
    Give(GOLD, 1'000'000);
    ExpectNoChange([&] { EXPECT_FALSE(skills.UpgradeSkill(SLASH)); });

    skills.GetSkillInfo(SLASH)->Count = 100;
    Give(GOLD, 4999);
    ExpectNoChange([&] { EXPECT_FALSE(skills.UpgradeSkill(SLASH)); });

    int64_t costId = 0;
    Decimal cost;
    Give(GOLD, 1'000'000);
    // Goes through levels 1 to 3 in one call: 5 + 10 + 15 copies, and 5000 + 10,000 + 15,000 gold.
    // The gold is only reported through the two output arguments, and the amount held stays as it
    // was.
    ExpectChangesMarked([&] { EXPECT_TRUE(skills.UpgradeSkillAll(SLASH, costId, cost)); });
    EXPECT_EQ(costId, GOLD);
    EXPECT_EQ(cost, 30'000);
    EXPECT_EQ(skills.GetSkillCount(SLASH), 70);
    EXPECT_EQ(CountOf(GOLD), 1'000'000);
    // An owned skill gives level * grade squared * 0.05, here 4 * 1 * 0.05. The stat is current
    // without a call to UpdateSkillStat.
    EXPECT_DOUBLE_EQ(arousal.GetTotalSkillStatValue(StatType::MOD_SKILL_DMG), 0.2);

    ExpectNoChange([&] { EXPECT_FALSE(skills.UpgradeSkillAll(SLASH, costId, cost)); });
}

TEST_F(SkillRulesTest, ASkillSitsInOneSlotAndTheLayoutIsSaved) {
    Equip(SLASH, 2);
    Equip(NOVA, 5);
    // Moving SLASH onto NOVA's slot frees slot 2 and pushes NOVA out of the bar; the two do not
    // change places.
    ExpectChangesMarked([&] { skills.EquipSkill(SLASH, 5); });
    ExpectBar({{5, SLASH}});

    skills.EquipSkill(NOVA, 0);
    ExpectChangesMarked([&] { skills.ChangeEquippedSkillSlotIndex(0, 3); });
    ExpectBar({{3, NOVA}, {5, SLASH}});

    // Each call fails for its own reason: a skill not owned, a slot past the end, a move from a
    // slot that is now empty, a move to a negative slot, and a tab past either end.
    ExpectNoChange([&] {
        skills.EquipSkill(RAGE, 1);
        skills.EquipSkill(NOVA, GameVariables::MaxEquippedSkillCount);
        skills.ChangeEquippedSkillSlotIndex(0, 3);
        skills.ChangeEquippedSkillSlotIndex(3, -1);
        skills.SetEquippedSkillIndex(GameVariables::MaxEquippedSkillTabCount);
        skills.SetEquippedSkillIndex(-1);
    });

    ExpectChangesMarked([&] { skills.UnequipSkillAll(); });
    ExpectBar({});
}

TEST_F(SkillRulesTest, ATabFromAnOldSaveGrowsAndSkipsSkillsThatAreNotOwned) {
    Own(SLASH);
    // The saved tab has two entries, fewer than the bar has slots. NOVA is not owned and leaves
    // slot 0 empty, but SLASH keeps slot 1 and does not move up.
    records.savedEquippedSkillMap.Set(1, {{.SkillId = NOVA}, {.SkillId = SLASH}});
    skills.SetEquippedSkillIndex(1);

    // Slot 17 lies beyond the two saved entries, so the tab has to grow before it can take the
    // skill.
    Equip(RAGE, 17);
    ExpectBar({{1, SLASH}, {17, RAGE}});
}

TEST_F(SkillRulesTest, SwitchingTabsPutsReadySkillsOnTheirFullCooldown) {
    Equip(SLASH, 0);
    Equip(NOVA, 1);
    skills.GetBattleSkillInfo(NOVA)->RemainCooltime = 3;

    // Leaving and returning must not be a way to refresh a skill. SLASH was ready and comes back
    // with its full 10 seconds, while NOVA was already waiting and keeps its 3.
    ExpectChangesMarked([&] { skills.SetEquippedSkillIndex(1); });
    ExpectBar({});

    skills.SetEquippedSkillIndex(0);
    EXPECT_EQ(cooldowns.GetRemainSkillCooltime(SLASH), 10);
    EXPECT_EQ(cooldowns.GetRemainSkillCooltime(NOVA), 3);
}

TEST_F(SkillRulesTest, PassiveSkillsAreTakenOutOfEveryTab) {
    Equip(MIGHT, 0);
    Equip(SLASH, 1);
    skills.SetEquippedSkillIndex(1);
    // EquipSkill does not refuse a passive skill, so MIGHT sits in both tabs here. The cleanup has
    // to go through the stored tabs and not just the one shown.
    skills.EquipSkill(MIGHT, 4);

    ExpectChangesMarked([&] { skills.InitEquippedInvalidSkills(); });
    ExpectBar({});
    skills.SetEquippedSkillIndex(0);
    ExpectBar({{1, SLASH}});
}

TEST_F(SkillRulesTest, ClearingThePlayerEmptiesTheBar) {
    Equip(SLASH, 0);
    // The player is cleared in place: the fixture's references still point to the same rule
    // objects, which now have neither slots nor battle entries.
    state.ClearUserData();

    EXPECT_THAT(BarOf(state), IsEmpty());
    EXPECT_FALSE(skills.GetBattleSkillInfo(SLASH));
}

TEST_F(SkillRulesTest, SlotsOpenWithTheLevel) {
    skills.SetOpenedSkillSlotIndex(0);
    Equip(SLASH, 0);
    // The single open slot is taken, so there is no free one and the answer is -1, although the
    // bar has more slots that are still closed.
    EXPECT_EQ(skills.GetEmptySlotIdx(), -1);

    records.userStatInfo.Level = 160;
    ExpectChangesMarked([&] { skills.OpenSkillSlotByLevel(); });
    EXPECT_EQ(skills.GetOpenedSkillSlotIndex(), 9);
    EXPECT_EQ(skills.GetEmptySlotIdx(), 1);

    // A level far beyond the last opening stops at slot index 17 and does not run past the bar.
    records.userStatInfo.Level = 5000;
    skills.OpenSkillSlotByLevel();
    EXPECT_EQ(skills.GetOpenedSkillSlotIndex(), 17);

    // The recorded events are dropped first, so the check sees the last call alone: where no slot
    // opens, nothing is announced.
    services.Forget();
    skills.OpenSkillSlotByLevel();
    EXPECT_THAT(services.events, IsEmpty());
}

TEST_F(SkillRulesTest, AutomaticUseStartsFromThePreferenceAndIsSaved) {
    Equip(SLASH, 0);
    SecuredPrefs::Init();
    // Set between the two equips, so SLASH went in without the preference and NOVA with it.
    // Turning it on does not change a slot that is already filled.
    SecuredPrefs::SetBool(GameVariables::AutoRegisterSkillKey, true);
    Equip(NOVA, 1);
    EXPECT_FALSE(skills.GetEquippedSkillInfo(SLASH)->IsAuto);
    EXPECT_TRUE(skills.GetEquippedSkillInfo(NOVA)->IsAuto);

    ExpectChangesMarked([&] { skills.RegisterAutoUseSkill(NOVA, false); });
    // NOVA's own choice outlives the restart and wins over the preference. SLASH was never given
    // one, so its answer still comes from the preference, which is on.
    const auto restarted = Started(Reloaded());
    EXPECT_FALSE(restarted->Skills().GetEquippedSkillInfo(NOVA)->IsAuto);
    EXPECT_FALSE(restarted->Skills().GetAutoUseSkill(NOVA));
    EXPECT_TRUE(restarted->Skills().GetAutoUseSkill(SLASH));
}

TEST_F(SkillRulesTest, ASnapshotSwitchesTabsUnheardAndForgetsAutomaticUse) {
    Equip(SLASH, 0);
    skills.RegisterAutoUseSkill(SLASH, true);

    // Starting the copy selects a tab, which on the live player can raise events and mark records
    // for saving. On a snapshot both lists must stay empty. The cast relies on snapshots of this
    // test base having recording services.
    const auto snapshot = Started(Snapshot());
    const auto& notes = static_cast<RecordingServices&>(snapshot->Services());
    EXPECT_THAT(notes.events, IsEmpty());
    EXPECT_THAT(notes.marks, IsEmpty());

    // The battle entry stays after the skill leaves the bar, which is why it can still be read
    // here; only its automatic use is off.
    snapshot->Skills().UnequipSkill(SLASH);
    EXPECT_FALSE(snapshot->Skills().GetBattleSkillInfo(SLASH)->IsAuto);
}

TEST_F(SkillRulesTest, TheShippedSummonDrawsAttackSkillsAtEveryLevel) {
    // Level 0 and the highest level are both included. The draws are random, so each level gets 30
    // of them, and the drawn row must be an attack kind of skill that the player then owns.
    for (int level = 0; level <= GameVariables::MaxGachaLevel; ++level) {
        state.Summons().SetGachaLevel(GachaType::ATTAK_SKILL, level);
        for (int draw = 0; draw < 30; ++draw) {
            const auto result = skills.GachaAttackSkill();
            ASSERT_TRUE(result) << level;
            EXPECT_THAT(TableManager::SkillInfoTable()[result->Id].SkillType,
                        testing::AnyOf(SkillType::ATTACK, SkillType::RANDOM_ATTACK, SkillType::DASH));
            EXPECT_TRUE(skills.HasSkill(result->Id));
        }
    }
}

TEST_F(SkillRulesTest, ADrawCountsOnlyWhenItGrantsASkill) {
    ExpectChangesMarked([&] { EXPECT_TRUE(skills.GachaAttackSkill()); });
    EXPECT_EQ(state.Summons().GetGachaExp(GachaType::ATTAK_SKILL), 1);

    // With no skill to grant, the draw has to leave the player untouched, the summon's experience
    // included. This comes last because it empties the table for the rest of the test.
    ReplaceRows(TableManager::SkillInfoTable(), {});
    ExpectNoChange([&] { EXPECT_FALSE(skills.GachaAttackSkill()); });
}

TEST_F(SkillRulesTest, ArousalNeedsLevelsAndPowderAndEndsAtItsLastStep) {
    UserSkillInfo& skill = Own(NOVA, 2);
    Give(GameVariables::SkillArousalCostId, 2500);
    // The powder covers the first step exactly, so it is the level of 2 that refuses. At level 30
    // the same powder is enough, and it is used up before the next attempt.
    ExpectNoChange([&] { EXPECT_FALSE(arousal.ArouseSkill(NOVA)); });

    skill.Level = 30;
    ExpectChangesMarked([&] { EXPECT_TRUE(arousal.ArouseSkill(NOVA)); });
    EXPECT_EQ(arousal.GetTotalSkillStatValue(StatType::ADD_POWER), 30);
    ExpectNoChange([&] { EXPECT_FALSE(arousal.ArouseSkill(NOVA)); });

    // At NOVA's MaxArousal of 5 no further step exists, however much powder there is.
    skill.Arousal = 5;
    Give(GameVariables::SkillArousalCostId, 1'000'000);
    EXPECT_FALSE(arousal.CanArouseSkill(NOVA));
}

TEST_F(SkillRulesTest, OwnedSkillsPassivesAndHoldingEffectsMakeTheStats) {
    Own(NOVA, 10, 5);
    Own(MIGHT, 4);
    Own(UNKNOWN, 50);
    state.StatsOf(StatSource::EQUIPMENT).Set(StatType::MOD_SET_PASSIVE_SKILL, 50);
    arousal.UpdateSkillStat();

    // ADD_POWER is NOVA's first step at grade 3. MOD_POWER is MIGHT's 16 at level 4 raised by the
    // 50 percent passive bonus to 24. MOD_SKILL_DMG adds 10 * 9 * 0.05 for NOVA and 4 * 1 * 0.05
    // for MIGHT. The skill without a row adds nothing, even at level 50.
    EXPECT_THAT(
        state.StatsOf(StatSource::SKILL).Entries(),
        testing::UnorderedElementsAre(StatData{StatType::ADD_POWER, 30}, StatData{StatType::MOD_POWER, 24},
                                      StatData{StatType::MOD_SKILL_DMG, 4.5 + 0.2}));
}

TEST_F(SkillRulesTest, ASavedLevelPastTheSkillsLastReadsAsItsLastHoweverTheEffectGrows) {
    EditRow(TableManager::SkillInfoTable(), MIGHT, [](auto& row) { row.MaxLevel = 20; });
    // The fixture uses a ModAddValue of 1. With another value the limit has to hold for this kind
    // of growth too, since a level past the last must not grow the effect any further.
    EditRow(TableManager::EffectInfoTable(), POWER_EFFECT, [](auto& row) { row.ModAddValue = 2; });
    UserSkillInfo& skill = Own(MIGHT, 20);
    arousal.UpdateSkillStat();
    const std::vector<StatData> atLast = state.StatsOf(StatSource::SKILL).Entries();
    for (const int saved : {21, 5000, std::numeric_limits<int>::max()}) {
        skill.Level = saved;
        arousal.UpdateSkillStat();
        EXPECT_EQ(state.StatsOf(StatSource::SKILL).Entries(), atLast) << saved;
    }
}

TEST_F(SkillRulesTest, ASavedLevelPastTheSkillsLastFightsAsItsLast) {
    for (const int64_t skillId : {NOVA, RAGE}) {
        EditRow(TableManager::SkillInfoTable(), skillId, [](auto& row) { row.MaxLevel = 11; });
    }
    UserSkillInfo& nova = Own(NOVA, 11);
    UserSkillInfo& rage = Own(RAGE, 11);
    // Both values are taken at the last level, 100 + 10 * 10 for the damage and 5 + 10 * 0.5 for
    // the time, and serve as the ceiling below.
    const double damageAtLast = cooldowns.GetSkillBaseDamageMod(NOVA);
    const float berserkAtLast = cooldowns.GetSkillEffectTime(RAGE);

    // Another player's save may say anything; a berserk without end would never wear off.
    for (const int saved : {12, 5000, std::numeric_limits<int>::max()}) {
        nova.Level = saved;
        rage.Level = saved;
        EXPECT_EQ(cooldowns.GetSkillBaseDamageMod(NOVA), damageAtLast) << saved;
        EXPECT_EQ(cooldowns.GetSkillEffectTime(RAGE), berserkAtLast) << saved;
    }
}

TEST_F(SkillRulesTest, AnOpponentsSlowdownAndCooldownStatBeyondReasonStillLetASkillComeReady) {
    Own(NOVA, 1, 2);
    skills.EquipSkill(NOVA, 0);
    const auto opponent = Snapshot();
    opponent->StatsOf(StatSource::EQUIPMENT).Set(StatType::MOD_PVP_SKILL_COOLTIME, 1e9);
    cooldowns.ResetSkillCoolTime(NOVA, {}, opponent.get());
    const float longest = cooldowns.GetRemainSkillCooltime(NOVA);
    // With two steps the cooldown is 15, so the longest wait is 30, no matter how large the
    // opponent's stat is.
    EXPECT_EQ(longest, 2 * cooldowns.GetSkillCoolTime(NOVA)) << "no more than doubled";

    // The slowdowns add up to 10, far more than the normal speed of 1. Taken as they are they
    // would make the cooldown grow, so the speed is kept above zero.
    CountDown(10, {}, {.wingSlowdown = 5, .beastDemonSlowdown = 5});
    EXPECT_LT(cooldowns.GetRemainSkillCooltime(NOVA), longest) << "slowed, yet falling";
}

TEST_F(SkillRulesTest, LevelsAndArousalRaiseTheBattleValues) {
    // Read before the skill is owned: it then counts as level 1 without arousal.
    EXPECT_EQ(cooldowns.GetSkillBaseDamageMod(NOVA), 100);

    Own(NOVA, 3, 5);
    Own(RAGE, 11);
    // Level 3 gives 100 + 2 * 10 = 120, and the damage step raises it by 50 percent to 180. Range
    // and attack count come out whole although their steps add 2.5 and 1.5. The cooldown loses a
    // quarter of its 20 seconds.
    EXPECT_EQ(cooldowns.GetSkillBaseDamageMod(NOVA), 180);
    EXPECT_EQ(cooldowns.GetSkillRange(NOVA), 5);
    EXPECT_EQ(cooldowns.GetSkillAttackCount(NOVA), 3);
    EXPECT_EQ(cooldowns.GetSkillCoolTime(NOVA), 15);
    EXPECT_EQ(cooldowns.GetSkillEffectTime(RAGE), 10);
    // Step 6 has no type in NOVA's row and step 11 lies past the last column; both answer 0,
    // meaning no stat.
    EXPECT_EQ(SkillArousalRules::GetArousalStatId(NOVA, 6), 0);
    EXPECT_EQ(SkillArousalRules::GetArousalStatId(NOVA, 11), 0);
}

TEST_F(SkillRulesTest, AUseStartsACooldownThatCompanionsAndTheOpponentChange) {
    Own(NOVA, 1, 2);
    // NOVA is owned but not in the bar, so using it starts no cooldown.
    cooldowns.ResetSkillCoolTime(NOVA, {});
    EXPECT_EQ(skills.GetBattleSkillInfo(NOVA)->RemainCooltime, 0);

    const auto opponent = Snapshot();
    opponent->StatsOf(StatSource::EQUIPMENT).Set(StatType::MOD_PVP_SKILL_COOLTIME, 100);
    const auto cooldownWith = [&](float reduction, PlayerState* against) {
        cooldowns.ResetSkillCoolTime(NOVA, {.beastDemonReduction = reduction}, against);
        return cooldowns.GetRemainSkillCooltime(NOVA);
    };

    skills.EquipSkill(NOVA, 0);
    // The base is 15. The companion takes off whole seconds, 15 - 3 = 12, and never goes below 0.
    // The opponent's 100 percent is applied before that: 15 * 2 - 3 = 27, not (15 - 3) * 2 = 24.
    EXPECT_EQ(cooldownWith(3, nullptr), 12);
    EXPECT_EQ(cooldownWith(30, nullptr), 0);
    EXPECT_EQ(cooldownWith(3, opponent.get()), 27);
}

TEST_F(SkillRulesTest, CooldownsRunAtTheirOwnSpeedAndTheDelayAtTheClocks) {
    Equip(SLASH, 0);
    cooldowns.ResetSkillCoolTime(SLASH, {});
    cooldowns.ResetSkillDelayTime();
    state.StatsOf(StatSource::EQUIPMENT).Set(StatType::SKILL_COOLTIME_ACCELERATION, 50);

    // The speed is 1 + 0.5 + 1 + 2 - 0.5 = 4, so 0.2 seconds take 0.8 off the 10. The delay
    // between skills ignores all of this and loses just 0.2.
    CountDown(2, {.soulAcceleration = 1, .wingAcceleration = 2}, {.beastDemonSlowdown = 0.5});
    EXPECT_NEAR(cooldowns.GetRemainSkillCooltime(SLASH), 9.2, 1e-4);
    EXPECT_NEAR(cooldowns.GetSkillDelayTime(SLASH), 0.05, 1e-4);

    // It keeps running outside the bar.
    skills.UnequipSkill(SLASH);
    // Only the player's own 50 percent is left, so 62 frames take off 6.2 * 1.5 = 9.3, just over
    // the 9.2 that remain. One frame fewer would not finish it, and the result stops at exactly 0.
    CountDown(62);
    EXPECT_EQ(skills.GetBattleSkillInfo(SLASH)->RemainCooltime, 0);
}

TEST_F(SkillRulesTest, ARandomClearReadiesOneEquippedSkill) {
    // With an empty bar there is nothing to pick from, and the call has to cope with that.
    cooldowns.UpdateRandomSkillCooltimeClear();

    Equip(SLASH, 3);
    Equip(NOVA, 9);
    // Selecting the same tab again puts both ready skills on their full cooldowns of 10 and 20, so
    // that the clear has something to do. The pick is random, hence the two accepted results.
    skills.SetEquippedSkillIndex(0);
    cooldowns.UpdateRandomSkillCooltimeClear();

    const std::vector remaining = {cooldowns.GetRemainSkillCooltime(SLASH),
                                   cooldowns.GetRemainSkillCooltime(NOVA)};
    EXPECT_THAT(remaining, testing::AnyOf(ElementsAre(0, 20), ElementsAre(10, 0)));
}

/// What a fight and the stats read of a skill's arousal.
struct ArousalReads {
    int range;
    int attackCount;
    double damage;
    float cooldown;
    double holdingPower;

    // Exact comparison suits the fractions here, because equal steps go through the same
    // calculation.
    bool operator==(const ArousalReads&) const = default;
};

ArousalReads ReadsOf(PlayerState& player, int64_t skillId) {
    const SkillCooldownRules& cooldowns = player.SkillCooldowns();
    // Arousal is written straight into the record, so the stats must be rebuilt before the holding
    // power is read.
    player.SkillArousal().UpdateSkillStat();
    return {cooldowns.GetSkillRange(skillId), cooldowns.GetSkillAttackCount(skillId),
            cooldowns.GetSkillBaseDamageMod(skillId), cooldowns.GetSkillCoolTime(skillId),
            player.SkillArousal().GetTotalSkillStatValue(StatType::ADD_POWER)};
}

TEST_F(SkillRulesTest, ASavedArousalPastTheStepsReadsAsTheirEnd) {
    constexpr int LAST_STEP = 10;
    UserSkillInfo& skill = Own(NOVA, 1, LAST_STEP);
    const ArousalReads top = ReadsOf(state, NOVA);
    skill.Arousal = 0;
    const ArousalReads none = ReadsOf(state, NOVA);
    // If both ends read alike, the cases below would pass without proving anything.
    ASSERT_NE(top, none);

    const std::pair<int, ArousalReads> cases[] = {
        {LAST_STEP + 1, top}, {2'000'000'000, top}, {INT_MAX, top}, {-1, none}, {INT_MIN, none}};
    for (const auto& [saved, expected] : cases) {
        skill.Arousal = saved;
        EXPECT_EQ(ReadsOf(state, NOVA), expected) << saved;
        // The snapshot is made after the write, so it carries the same bad value and has to read
        // it the same way.
        EXPECT_EQ(ReadsOf(*Snapshot(), NOVA), expected) << saved;
    }
}

TEST_F(SkillRulesTest, ASavedArousalBelowTheFirstStepPaysAndGoesOnFromIt) {
    UserSkillInfo& skill = Own(NOVA, 30, -3);
    Give(GameVariables::SkillArousalCostId, 2500);
    EXPECT_EQ(SkillArousalRules::GetSkillArousalCost(NOVA, -3), 2500);
    // The steps stop at 10, so the price is 4500 * 11 = 49,500 and the sum cannot overflow.
    EXPECT_EQ(SkillArousalRules::GetSkillArousalCost(NOVA, INT_MAX), 27'000 * 11 / 6);

    EXPECT_TRUE(arousal.ArouseSkill(NOVA));
    // The step counts from 0, not from the saved -3, which would have led to -2.
    EXPECT_EQ(skill.Arousal, 1);
}

TEST_F(SkillRulesTest, ASavedLevelBelowTheFirstUpgradesAsTheFirst) {
    for (const int saved : {0, -1'000'000'000, INT_MIN}) {
        UserSkillInfo& skill = Own(SLASH, saved);
        // All the upgrades of SLASH take 30 copies, so with 100 the number still missing stops at
        // 0 and does not turn negative.
        skill.Count = 100;
        EXPECT_EQ(skills.GetRemainSkillCountForMaxLevel(SLASH), 0) << saved;
        skill.Count = 4;
        EXPECT_EQ(skills.GetRemainSkillCountForMaxLevel(SLASH), 5 + 10 + 15 - 4) << saved;
        EXPECT_EQ(SkillRules::GetSkillUpgradeCount(SLASH, saved), 5) << saved;
        EXPECT_EQ(SkillRules::GetSkillUpgradeCost(SLASH, saved), 5000) << saved;

        skill.Count = 5;
        Give(GOLD, 5000);
        EXPECT_TRUE(skills.UpgradeSkill(SLASH)) << saved;
        EXPECT_EQ(skill.Level, 2) << saved;
        EXPECT_EQ(skill.Count, 0) << saved;
        // Removing the record makes the next round start with a first copy. It also ends the
        // reference above, so it has to stay last.
        records.skillMap.Remove(SLASH);
    }
}

TEST_F(SkillRulesTest, AHugeSavedLevelKeepsItsFiguresWhole) {
    Own(NOVA, INT_MAX);
    arousal.UpdateSkillStat();
    // Level times grade squared does not fit an int here, so the product has to be made in
    // floating point. NOVA has no last level to bring the value down.
    EXPECT_DOUBLE_EQ(arousal.GetTotalSkillStatValue(StatType::MOD_SKILL_DMG), INT_MAX * 9.0 * 0.05);
    EXPECT_DOUBLE_EQ(cooldowns.GetSkillBaseDamageMod(NOVA), 100 + (INT_MAX - 1.0) * 10);
    // Five copies a level would overflow; the count stops at the largest int.
    EXPECT_EQ(SkillRules::GetSkillUpgradeCount(SLASH, INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace ember
