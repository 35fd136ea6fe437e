#include "player/records/PlayerRecords.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/mysteric_powers/MystericPowerRules.h"
#include "player/rules/mysteric_powers/MystericPowerServices.h"
#include "tables/GameVariables.h"
#include "tables/rows/GrowthRows.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int64_t POWDER = GameVariables::MystericPowderId;
constexpr int GROUP = 1;
constexpr int64_t STRENGTH = 101;
constexpr int64_t DEXTERITY = 102;
constexpr int64_t POWER = 103;
constexpr int64_t ACCURACY = 104;

/// Keeps what would be called after each cleared stage.
class StageClears : public MystericPowerServices {
public:
    // Ignores the owner object and stores the handler without running it, so nothing happens until
    // a test calls ClearStage.
    void OnStageCleared(Object&, std::function<void()> onClear) override {
        handlers.push_back(std::move(onClear));
    }

    // Handlers stay registered after a run, so one registration can be fired repeatedly. A handler
    // must not register another during this loop, because growing the vector would invalidate the
    // iteration.
    void ClearStage() const {
        for (const auto& handler : handlers) {
            handler();
        }
    }

    std::vector<std::function<void()>> handlers;
};

class MystericPowerRulesTest : public PlayerTest {
protected:
    MystericPowerRulesTest() {
        Table<MystericPowerInfoData> rows;
        const std::pair<int64_t, StatType> powers[] = {{STRENGTH, StatType::ADD_STR},
                                                       {DEXTERITY, StatType::ADD_DEX},
                                                       {POWER, StatType::ADD_POWER},
                                                       {ACCURACY, StatType::ADD_ACC}};
        for (const auto& [id, stat] : powers) {
            // A power tops out at level 15. Only the values for levels 1, 14 and 15 are filled in,
            // so a test that expects an exact stat total has to bring the power to one of these.
            rows.Add(id, {.Id = id,
                          .GroupNo = GROUP,
                          .StatType = stat,
                          .StatValue1 = 1,
                          .StatValue14 = 14,
                          .StatValue15 = 15});
        }
        ReplaceRows(TableManager::MystericPowerInfoTable(), rows);
    }

    UserMystericPowerInfo& Group() { return records.mystericPowerMap.At(GROUP); }

    // Starts from a fresh record, so the acquisition count is reset along with the levels. Powers
    // not listed have no entry and read as level 0. Levels are stored as given, even out of range,
    // and stat totals are not recomputed.
    void SetLevels(std::initializer_list<std::pair<int64_t, int>> levels) {
        records.mystericPowerMap.Set(GROUP, {.GroupNo = GROUP});
        for (const auto& [id, level] : levels) {
            Group().LevelMap.Set(id, level);
        }
    }

    // Returns one id per level raised, so a power raised three times appears three times. The
    // powder is far more than the group's price, which leaves the levels and the acquisition count
    // as the reasons for a refusal.
    std::vector<int64_t> Acquire() {
        std::vector<int64_t> raised;
        Give(POWDER, 1'000'000);
        EXPECT_TRUE(powers.AcquireMystericPower(GROUP, raised));
        return raised;
    }

    MystericPowerRules& powers = state.MystericPowers();
};

TEST_F(MystericPowerRulesTest, PricesGrowWithTheGroupAndTheCount) {
    EXPECT_EQ(powers.GetMystericPowerAcquireCost(1, 0), 40);
    EXPECT_EQ(powers.GetMystericPowerAcquireCost(1, 1), 48);
    // Each earlier acquisition adds a fifth of the group's base price: 40 + 9 x 8 = 112. For group
    // 3 the base is 40 + 2 x 20 = 80, and four acquisitions add 64, giving 144.
    EXPECT_EQ(powers.GetMystericPowerAcquireCost(1, 9), 112);
    EXPECT_EQ(powers.GetMystericPowerAcquireCost(3, 4), 144);
    EXPECT_EQ(powers.GetMystericPowerAcquireCost(18, 0), 1900);
    EXPECT_EQ(powers.GetMystericPowerAcquireCost(19, 0), 10000);
    // The same group costs 10000 on the live state but 400, which is 40 + 18 x 20, on a snapshot.
    // The price therefore depends on the kind of state that is asked, not on the arguments alone.
    EXPECT_EQ(Snapshot()->MystericPowers().GetMystericPowerAcquireCost(19, 0), 400);

    EXPECT_EQ(MystericPowerRules::GetResetMystericPowerCost(1), 100);
    EXPECT_EQ(MystericPowerRules::GetResetMystericPowerCost(2), 150);
    EXPECT_EQ(MystericPowerRules::GetResetMystericPowerCost(3), 200);
    EXPECT_EQ(MystericPowerRules::GetActivateMystericPowerLevel(1), 0);
    EXPECT_EQ(MystericPowerRules::GetActivateMystericPowerLevel(3), 300);
}

TEST_F(MystericPowerRulesTest, AnAcquisitionRaisesSevenToFourteenLevels) {
    std::vector<int64_t> raised;
    ExpectNoChange([&] { EXPECT_FALSE(powers.AcquireMystericPower(GROUP, raised)); });
    EXPECT_THAT(raised, IsEmpty());

    // Exactly the first price, so the check passes with nothing to spare.
    Give(POWDER, 40);
    ExpectChangesMarked([&] { EXPECT_TRUE(powers.AcquireMystericPower(GROUP, raised)); });
    EXPECT_GE(raised.size(), 7);
    EXPECT_LE(raised.size(), 14);
    EXPECT_EQ(powers.GetMystericPowerTotalLevel(GROUP), std::ssize(raised));
    EXPECT_EQ(powers.GetMystericPowerAcquireCount(GROUP), 1);
    EXPECT_EQ(powers.GetMystericPowerRemainCount(GROUP), 9);
    EXPECT_EQ(CountOf(POWDER), 40);  // The caller pays.

    auto reloaded = Reloaded();
    // Stats are not taken from the save but worked out again from the saved levels, so this call
    // is needed before the comparison.
    reloaded->MystericPowers().UpdateMystericPowerStat();
    EXPECT_EQ(reloaded->StatsOf(StatSource::MYSTERIC_POWER), state.StatsOf(StatSource::MYSTERIC_POWER));
}

TEST_F(MystericPowerRulesTest, PowersAtTheTopAreNotDrawn) {
    // Power has one level left and accuracy fifteen. These 16 exceed the largest draw of 14, so
    // the group can't fill up and cut the draw short.
    SetLevels({{STRENGTH, 15}, {DEXTERITY, 15}, {POWER, 14}});
    const auto raised = Acquire();
    EXPECT_EQ(std::ranges::count(raised, POWER), powers.GetMystericPowerLevel(POWER) - 14);
    EXPECT_LE(std::ranges::count(raised, POWER), 1);
    EXPECT_EQ(powers.GetMystericPowerLevel(STRENGTH), 15);
    EXPECT_EQ(std::ranges::count(raised, ACCURACY), powers.GetMystericPowerLevel(ACCURACY));
}

TEST_F(MystericPowerRulesTest, AFullGroupStopsDrawingAndGivesItsBonus) {
    SetLevels({{STRENGTH, 15}, {DEXTERITY, 15}, {POWER, 15}, {ACCURACY, 14}});
    // A single free level ends the draw after one raise, below the usual minimum of seven, and it
    // still counts as an acquisition.
    EXPECT_THAT(Acquire(), SizeIs(1));
    EXPECT_EQ(powers.GetMystericPowerAcquireCount(GROUP), 1);
    EXPECT_TRUE(powers.IsMystericPowerMaxLevelAll(GROUP));
    EXPECT_EQ(powers.GetMystericPowerTotalStat(StatType::FINAL_DMG), 10);
    EXPECT_EQ(powers.GetMystericPowerTotalStat(StatType::ADD_STR), 15);

    std::vector<int64_t> raised;
    // Nine acquisitions and plenty of powder remain, so the refusal comes from the full group. A
    // full group can't be reset either.
    ExpectNoChange([&] { EXPECT_FALSE(powers.AcquireMystericPower(GROUP, raised)); });
    ExpectNoChange([&] { EXPECT_FALSE(powers.ResetMystericPower(GROUP)); });
}

TEST_F(MystericPowerRulesTest, TenAcquisitionsNeedAReset) {
    // Room for more levels than ten acquisitions can bring.
    for (int64_t id = 111; id <= 116; ++id) {
        PutRows(TableManager::MystericPowerInfoTable(),
                {{.Id = id, .GroupNo = GROUP, .StatType = StatType::ADD_EVA}});
    }
    for (int acquisition = 0; acquisition < 10; ++acquisition) {
        Acquire();
    }
    std::vector<int64_t> raised;
    EXPECT_FALSE(powers.CanAcquireMystericPower(GROUP));
    ExpectNoChange([&] { EXPECT_FALSE(powers.AcquireMystericPower(GROUP, raised)); });

    ExpectChangesMarked([&] { EXPECT_TRUE(powers.ResetMystericPower(GROUP)); });
    EXPECT_EQ(powers.GetMystericPowerTotalLevel(GROUP), 0);
    EXPECT_EQ(powers.GetMystericPowerAcquireCost(GROUP), 40);
    EXPECT_EQ(state.StatsOf(StatSource::MYSTERIC_POWER), StatMap());
    // With no acquisitions since the last reset there is nothing to undo, so a second one is
    // refused.
    EXPECT_FALSE(powers.CanResetMystericPower(GROUP));
    EXPECT_TRUE(powers.CanAcquireMystericPower(GROUP));
}

TEST_F(MystericPowerRulesTest, SavedLevelsAndAcquisitionsAreReadWithinTheirBounds) {
    for (const int saved : {-1, INT_MIN}) {
        // Read within 0 to 15, these levels are 0, 15, 15 and 15, which gives the total of 45. The
        // record is planted again in each pass because the acquisition below changes it.
        SetLevels({{STRENGTH, INT_MIN}, {DEXTERITY, 16}, {POWER, INT_MAX}, {ACCURACY, 15}});
        Group().AcquireCount = saved;
        EXPECT_EQ(powers.GetMystericPowerAcquireCount(GROUP), 0) << saved;
        EXPECT_EQ(powers.GetMystericPowerRemainCount(GROUP), 10) << saved;
        EXPECT_EQ(powers.GetMystericPowerAcquireCost(GROUP), 40) << saved;
        EXPECT_EQ(powers.GetMystericPowerLevel(STRENGTH), 0) << saved;
        EXPECT_EQ(powers.GetMystericPowerLevel(POWER), 15) << saved;
        EXPECT_EQ(powers.GetMystericPowerTotalLevel(GROUP), 45) << saved;

        // Only strength is below the top, so every raise goes to it.
        const auto raised = Acquire();
        EXPECT_EQ(powers.GetMystericPowerLevel(STRENGTH), std::ssize(raised)) << saved;
        // The negative count is raised to 0 before the increment. Adding one to the stored -1
        // would give 0 here.
        EXPECT_EQ(powers.GetMystericPowerAcquireCount(GROUP), 1) << saved;
        EXPECT_EQ(powers.GetMystericPowerTotalStat(StatType::ADD_DEX), 15) << saved;
    }

    Group().AcquireCount = INT_MAX;
    EXPECT_EQ(powers.GetMystericPowerRemainCount(GROUP), 0);
    // A count beyond the limit is priced as ten acquisitions, which also keeps the multiplication
    // away from INT_MAX.
    EXPECT_EQ(powers.GetMystericPowerAcquireCost(GROUP), powers.GetMystericPowerAcquireCost(GROUP, 10));
}

TEST_F(MystericPowerRulesTest, APowerThatTheSaveFilesUnderAnotherGroupGivesNothingThere) {
    constexpr int OTHER_GROUP = GROUP + 1;
    SetLevels({{STRENGTH, 15}});
    records.mystericPowerMap.Set(OTHER_GROUP, {.GroupNo = OTHER_GROUP});
    // Strength belongs to group 1 in the table. If this entry counted as well, the total would be
    // 30.
    records.mystericPowerMap.At(OTHER_GROUP).LevelMap.Set(STRENGTH, 15);

    powers.UpdateMystericPowerStat();
    EXPECT_EQ(powers.GetMystericPowerTotalStat(StatType::ADD_STR), 15);
}

TEST_F(MystericPowerRulesTest, AGroupWithoutPowersLeavesNoRecord) {
    // Group 2 opens at level 150, so the refusal here is due to its having no powers in the table.
    // Level 149 below shows the other side of that limit.
    records.userStatInfo.Level = 150;
    Give(POWDER, 1'000'000);
    std::vector<int64_t> raised;
    ExpectNoChange([&] { EXPECT_FALSE(powers.AcquireMystericPower(2, raised)); });
    EXPECT_FALSE(records.mystericPowerMap.Contains(2));

    records.userStatInfo.Level = 149;
    EXPECT_FALSE(powers.IsActivatedMystericPower(2));
    EXPECT_FALSE(powers.CanAcquireMystericPower(2));
}

TEST_F(MystericPowerRulesTest, TheOpeningRewardIsGrantedOnce) {
    // The service has to be installed before the trigger is added, or the handler would not reach
    // this object.
    auto& clears = services.Install<MystericPowerServices, StageClears>();
    const auto openAt = [&](int64_t stageId) {
        Edit(shared.contentsOpenInfo, [&](auto& rows) {
            for (auto& row : rows) {
                row.openStageId = stageId;
            }
        });
    };

    openAt(std::numeric_limits<int>::max());
    powers.AddMystericPowerOpenRewardTrigger();
    ASSERT_THAT(clears.handlers, SizeIs(1));
    // The handler checks the opening condition when it runs, not when it was registered. That is
    // why the same handler grants nothing here and grants the reward once openAt(0) has changed
    // the rows.
    clears.ClearStage();
    EXPECT_FALSE(state.Flags().GetMystericPowerOpenReward());

    openAt(0);
    clears.ClearStage();
    EXPECT_TRUE(state.Flags().GetMystericPowerOpenReward());
    ExpectNoChange([&] { clears.ClearStage(); });

    powers.AddMystericPowerOpenRewardTrigger();
    // Once the reward flag is set, adding the trigger registers nothing, so the number of handlers
    // stays at one.
    EXPECT_THAT(clears.handlers, SizeIs(1));
}

}  // namespace
}  // namespace ember
