/*
 * Checks how time away from the game becomes a stored number of minutes, and how those minutes
 * become kills, gold, experience and equipment. The fixture sets the server clock to NOON and
 * gives the player one stage, so the expected sums follow from fixed kill counts. Tests write into
 * records or add minutes, call the rules, and read back the total, the drops map or the player's
 * items. The last two drive a whole UserInfoManager through pauses, frames and server answers
 * instead.
 */
#include <limits>

#include "core/time/TimeManager.h"
#include "engine/base/Clock.h"
#include "engine/scene/Engine.h"
#include "player/UserInfoManager.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/offline_rewards/OfflineRewardRules.h"
#include "player/rules/offline_rewards/OfflineRewardServices.h"
#include "player/stats/StatSource.h"
#include "tables/GameVariables.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/NotificationRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

constexpr int64_t GOLD = GameVariables::GoldItemId;
constexpr int64_t THEME = 91;
constexpr int64_t STAGE = 9101;
constexpr int64_t WEAPON = 10101;
constexpr int64_t WEAPON_DROPS = 9102;
const DateTime NOON(2030, 1, 25, 12, 0, 0);

// Takes the place of the notification service and keeps the delay of each reminder, so a test can
// count the requests and read the last one. An empty list means that nothing was scheduled.
class Reminders : public OfflineRewardServices {
public:
    void ScheduleReminder(const vantel::LocalPush&, TimeSpan delay) override { delays.push_back(delay); }

    std::vector<TimeSpan> delays;
};

class OfflineRewardRulesTest : public PlayerTest {
protected:
    OfflineRewardRulesTest() {
        TimeManager::SetServerTickByDateTime(NOON);
        PutRows(TableManager::ThemeInfoTable(),
                {{.Id = THEME, .ThemeContentsType = ThemeContentsType::ADVENTURE}});
        PutRows(TableManager::StageInfoTable(),
                {{.Id = STAGE, .ThemeId = THEME, .Round = 5, .MonsterLv = 1, .DropGold = 3}});
        // With this field alone set the gold rewards pay, while ReceiveOfflineExp refuses until
        // LastAdventureStageId is set.
        records.userStageInfo.PrevAdventureStageId = STAGE;
        Edit(shared.localPush, [](auto& rows) {
            std::erase_if(
                rows, [](const auto& row) { return row.type == vantel::LocalPushType::OffLineRewardMax; });
            rows.push_back({.hour = 21,
                            .isActivated = true,
                            .minute = 30,
                            .type = vantel::LocalPushType::OffLineRewardMax});
        });
    }

    /// The last connection was that long ago.
    void AwayFor(TimeSpan away) { records.userSubDataInfo.LastConnectedGameTime = (NOON - away).Ticks(); }

    // Declared ahead of offline because members are initialised in order: the recording service is
    // in place before the rules are fetched.
    Reminders& reminders = services.Install<OfflineRewardServices, Reminders>();
    OfflineRewardRules& offline = state.OfflineRewards();
};

TEST_F(OfflineRewardRulesTest, TheTimeAwayIsCountedOnceARun) {
    // Two minutes count as none, yet the 3.5 minutes below count as three, so a short absence is
    // dropped whole and not taken off a longer one. Part minutes are cut.
    AwayFor(TimeSpan::FromMinutes(2));
    offline.RefreshTotalOfflineTimeMin();
    EXPECT_EQ(offline.GetTotalOfflineTimeMin(), 0);

    // A new run is needed because the first has already made its count. The second refresh in it
    // must add nothing, or the total would be six.
    auto nextRun = Reloaded();
    nextRun->Records().userSubDataInfo.LastConnectedGameTime = (NOON - TimeSpan::FromMinutes(3.5)).Ticks();
    nextRun->OfflineRewards().RefreshTotalOfflineTimeMin();
    nextRun->OfflineRewards().RefreshTotalOfflineTimeMin();
    EXPECT_EQ(nextRun->OfflineRewards().GetTotalOfflineTimeMin(), 3);
}

TEST_F(OfflineRewardRulesTest, TheTimeIsCappedAndTheReminderFollowsIt) {
    // 590 of 600 minutes leave ten to fill, and the reminder comes two minutes later than that, at
    // twelve.
    offline.AddTotalOfflineTimeMin(590);
    ASSERT_EQ(reminders.delays.size(), 1u);
    EXPECT_EQ(reminders.delays.back(), TimeSpan::FromMinutes(12));

    // 590 + 110 is 700, cut to 600. With nothing left to fill, the delay runs from noon to the
    // row's 21:30 instead.
    ExpectChangesMarked([&] { offline.AddTotalOfflineTimeMin(110); });
    EXPECT_EQ(offline.GetTotalOfflineTimeMin(), 600);
    EXPECT_EQ(reminders.delays.back(), TimeSpan(9, 30, 0));
}

TEST_F(OfflineRewardRulesTest, AReminderThatTheServerTurnedOffIsNotScheduled) {
    Edit(shared.localPush, [](auto& rows) {
        for (auto& row : rows) {
            row.isActivated = false;
        }
    });
    offline.AddTotalOfflineTimeMin(GameVariables::MaxOfflineRewardTimeMin);
    EXPECT_TRUE(reminders.delays.empty());
}

TEST_F(OfflineRewardRulesTest, ASavedTimeOutsideItsBoundsComesBackWithinThem) {
    struct Case {
        int saved;
        int added;
        int total;
    };
    // The largest int plus 10 must not overflow into a negative total. A negative save counts as
    // zero before the addition: -50 and 10 give 10, not -40 or 0.
    const Case cases[] = {{std::numeric_limits<int>::max(), 10, GameVariables::MaxOfflineRewardTimeMin},
                          {-50, 10, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        records.userSubDataInfo.TotalOfflineTimeMin = c.saved;
        offline.AddTotalOfflineTimeMin(c.added);
        EXPECT_EQ(offline.GetTotalOfflineTimeMin(), c.total);
    }
}

TEST_F(OfflineRewardRulesTest, KillsGrowFasterWithTheLevel) {
    EXPECT_EQ(offline.GetOffineMonsterKillCount(1), 92);
    records.userStatInfo.Level = 1200;
    EXPECT_EQ(offline.GetOffineMonsterKillCount(1), 171);
}

TEST_F(OfflineRewardRulesTest, KillsAreCountedForNoMoreThanTheLongestTimeAndNeverForLessThanNone) {
    records.userStatInfo.Level = 1200;
    const int most = offline.GetOffineMonsterKillCount(OfflineRewardRules::MOST_MINUTES_AT_ONCE);
    EXPECT_GT(most, 0);
    EXPECT_EQ(offline.GetOffineMonsterKillCount(std::numeric_limits<int>::max()), most);
    EXPECT_EQ(offline.GetOffineMonsterKillCount(-5), 0);
}

TEST_F(OfflineRewardRulesTest, TheRewardIsPaidOnceAndTheTimeEmptiedForGood) {
    int minutes = 0;
    int64_t exp = 0;
    OfflineRewardRules::DropItemMap drops;
    ExpectNoChange([&] { EXPECT_FALSE(offline.ReceiveOfflineReward(minutes, exp, drops)); });

    offline.AddTotalOfflineTimeMin(10);
    ExpectChangesMarked([&] { EXPECT_TRUE(offline.ReceiveOfflineReward(minutes, exp, drops)); });

    // 923 kills, of which 18 are bosses, whose stage drops no gold.
    EXPECT_EQ(minutes, 10);
    EXPECT_EQ(drops.ValueOr(GOLD), 905 * 3);
    EXPECT_EQ(CountOf(GOLD), 905 * 3);
    // Reading through a reload shows that the emptied time reached the save, not only the rules in
    // memory.
    EXPECT_EQ(Reloaded()->OfflineRewards().GetTotalOfflineTimeMin(), 0);
    EXPECT_FALSE(offline.ReceiveOfflineReward(minutes, exp, drops));
}

TEST_F(OfflineRewardRulesTest, ASavedTimePaysForNoMoreThanTheLongestTimeAwayAndNeverForLessThanNone) {
    int minutes = 0;
    int64_t exp = 0;
    OfflineRewardRules::DropItemMap drops;
    for (const int saved : {-10, INT_MIN}) {
        records.userSubDataInfo.TotalOfflineTimeMin = saved;
        EXPECT_FALSE(offline.ReceiveOfflineReward(minutes, exp, drops)) << saved;
    }
    EXPECT_EQ(CountOf(GOLD), 0);

    // 600 minutes at level 1 make 55,405 kills, of which 1,108 are bosses.
    for (const int saved : {601, INT_MAX}) {
        // Set again in each pass because kills grow with the level and the reward also carries
        // experience. Both passes expect (55,405 - 1,108) * 3 = 162,891 gold, so the drops map is
        // filled anew, not added to.
        records.userStatInfo.Level = 1;
        records.userSubDataInfo.TotalOfflineTimeMin = saved;
        ASSERT_TRUE(offline.ReceiveOfflineReward(minutes, exp, drops)) << saved;
        EXPECT_EQ(minutes, GameVariables::MaxOfflineRewardTimeMin) << saved;
        EXPECT_EQ(drops.ValueOr(GOLD), (55405 - 1108) * 3) << saved;
    }

    records.userSubDataInfo.TotalOfflineTimeMin = INT_MAX;
    offline.AddTotalOfflineTimeMin(5);
    EXPECT_EQ(records.userSubDataInfo.TotalOfflineTimeMin, GameVariables::MaxOfflineRewardTimeMin);
}

TEST_F(OfflineRewardRulesTest, AnItemsTimeLeavesTheStoredTimeAlone) {
    offline.AddTotalOfflineTimeMin(10);
    int64_t exp = 0;
    OfflineRewardRules::DropItemMap drops;
    // One minute gives 92 kills; one is a boss without gold, which leaves 91 * 3 = 273. The
    // caller's minute is paid, not the ten stored.
    EXPECT_TRUE(offline.ReceiveOfflineRewardbyTime(1, exp, drops));
    EXPECT_EQ(drops.ValueOr(GOLD), 91 * 3);
    EXPECT_EQ(offline.GetTotalOfflineTimeMin(), 10);
}

// The experience potion and the covenant's reckoning pay nothing without time or without a stage.
TEST_F(OfflineRewardRulesTest, TheExperienceAloneAndTheCovenantsReckoningNeedTimeAndAStage) {
    int64_t exp = 0;
    ExpectNoChange([&] { EXPECT_FALSE(offline.ReceiveOfflineExp(1, exp)); });
    records.userStageInfo.LastAdventureStageId = STAGE;
    EXPECT_FALSE(offline.ReceiveOfflineExp(0, exp));
    ASSERT_TRUE(offline.ReceiveOfflineExp(1, exp));
    EXPECT_GT(exp, 0);

    OfflineRewardRules::DropItemMap drops;
    // exp still holds the amount paid above, so the zero after this refusal shows that the call
    // clears it.
    EXPECT_FALSE(offline.ReceiveCovenantofBloodReward(0, 1, exp, drops));
    EXPECT_EQ(exp, 0);
    EXPECT_TRUE(offline.ReceiveCovenantofBloodReward(10, 1, exp, drops));
    EXPECT_GT(exp, 0);
}

// One grant gives no more pieces of a kind than the largest bag holds: a bulk reward lists what the bag
// got, bonus and all, so that its popup shows that.
TEST_F(OfflineRewardRulesTest, ARewardListsThePiecesOfEquipmentThatItGrants) {
    // Chance 100 and a count of one give one weapon for each ordinary kill, so pieces can be
    // counted as kills.
    PutRows(
        TableManager::DropInfoTable(),
        {{.Id = 1, .GroupNo = WEAPON_DROPS, .ItemId = WEAPON, .MinCount = 1, .MaxCount = 1, .Chance = 100}});
    EditRow(TableManager::StageInfoTable(), STAGE,
            [](StageInfoData& row) { row.DropItemGroupNo = WEAPON_DROPS; });
    struct Case {
        int minutes;
        double bonusPercent;
        int listed;
        int granted;
    };
    // Ten minutes make 905 kills without a boss; thirty make 2,715.
    const Case cases[] = {{10, 10, 905, 995}, {30, 0, 2000, 2000}, {30, 10, 1819, 2000}};
    // 905 pieces with 10% make 90.5 more, cut to 90, so 995 are granted. In the third case 1,819 +
    // 181 is exactly 2,000, while 1,820 + 182 would be 2,002, so the list is shortened to make
    // room for the bonus.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minutes << " minutes, " << c.bonusPercent << "%");
        state.StatsOf(StatSource::BASE).Set(StatType::MOD_OFFLINE_REWARD_UP, c.bonusPercent);
        // Pieces from earlier cases stay in the bag, so only the difference belongs to this call;
        // the limit of 2,000 holds for one grant, not for the running total.
        const int before = state.Equipment().GetTotalEquipmentCount();
        int64_t exp = 0;
        OfflineRewardRules::DropItemMap drops;

        ASSERT_TRUE(offline.ReceiveOfflineRewardbyTime(c.minutes, exp, drops));
        EXPECT_EQ(drops.ValueOr(WEAPON), c.listed);
        EXPECT_EQ(state.Equipment().GetTotalEquipmentCount() - before, c.granted);
        EXPECT_EQ(c.listed + OfflineRewardRules::BonusOf(c.listed, c.bonusPercent), c.granted);
    }
}

// A game left in the background and brought back is away as much as one closed and started again: the
// reminder that the hoard is full promises as much.
TEST_F(OfflineRewardRulesTest, TimeInTheBackgroundIsPaidAsTimeAway) {
    UserInfoManager& user = *Make<UserInfoManager>();
    OfflineRewardRules& live = user.OfflineRewards();
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow());
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow());
    ASSERT_EQ(live.GetTotalOfflineTimeMin(), 0);

    Engine::SetPaused(true);
    // The wall clock moves while no frame runs, which is what makes these 30 minutes time away.
    WallClock().Advance(TimeSpan::FromMinutes(30));
    Engine::SetPaused(false);
    Step();
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow());  // The first answer after.
    Step();

    EXPECT_EQ(live.GetTotalOfflineTimeMin(), 30);
}

// A minimised window plays on: its frames run, and its time is play, not time away.
TEST_F(OfflineRewardRulesTest, TimeInTheBackgroundWithFramesRunningIsNotPaid) {
    UserInfoManager& user = *Make<UserInfoManager>();
    OfflineRewardRules& live = user.OfflineRewards();
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow());

    Engine::SetPaused(true);
    // Here one frame carries the 30 minutes, although the game is paused, so they count as play;
    // the test above moved the clock alone.
    StepFrameOf(TimeSpan::FromMinutes(30).TotalSeconds());
    Engine::SetPaused(false);
    WallClock().Advance(TimeSpan::FromMinutes(5));  // Play after the return is not time away either.
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow());
    Step();

    EXPECT_EQ(live.GetTotalOfflineTimeMin(), 0);
}

}  // namespace
}  // namespace ember
