/*
 * Checks the counters that events keep for a player: mission passes by day, dungeon resets by day,
 * ranking events by run, and the quests of the new user guide. The fixture stops the server clock
 * at a fixed noon and supplies the running mission and ranking run through a fake service, so a
 * test can move time or end an event and log again. Much of the file concerns limits: how many
 * days and runs are kept, where sums stop, and which control mails are ignored.
 */
#include <algorithm>
#include <limits>

#include "core/time/TimeManager.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/events/EventLogServices.h"
#include "tables/mail/MailBundleDto.h"
#include "tables/shared/MissionRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using vantel::MissionPassMissionType;
using vantel::RankingEventMissionType;

constexpr int MISSION = 31;
constexpr int EVENT = 5;

// Answers with the same mission or run whatever type is asked for. An empty optional means that
// nothing is running, and the counters record the calls that reach the guide event's display.
struct Models : EventLogServices {
    std::optional<RunningPassMission> mission;
    std::optional<RankingEventRun> run;
    int iconRefreshes = 0;
    int starts = 0;

    std::optional<RunningPassMission> FindRunningPassMission(MissionPassMissionType) const override {
        return mission;
    }
    std::optional<RankingEventRun> GetRankingEventRun(RankingEventMissionType) const override { return run; }
    void RefreshNewUserGuideEventIcon() override { ++iconRefreshes; }
    void StartNewUserGuideEvent() override { ++starts; }
};

class EventLogRulesTest : public PlayerTest {
protected:
    EventLogRulesTest() {
        // The clock has to be set before the mission is built, because its start and end are taken
        // from Now().
        TimeManager::SetServerTickByDateTime(DateTime(2030, 5, 1, 12, 0, 0));
        models.mission =
            RunningPassMission{.missionId = MISSION, .passStart = Now(), .passEnd = Now().AddDays(30)};
    }

    DateTime Now() const { return services.ServerTimeKstNow(); }
    // Moves the clock in whole days, so the time of day stays at noon and no test comes near
    // midnight by accident.
    static void PassDays(int days) {
        TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow().AddDays(days));
    }

    void StartRun(const std::string& uuid) {
        // Ranking events are scheduled in universal time, nine hours behind.
        const DateTime utcNow = Now().AddHours(-9);
        models.run = RankingEventRun{.eventUuid = uuid,
                                     .eventId = EVENT,
                                     .startTime = utcNow.AddDays(-1),
                                     .finishTime = utcNow.AddDays(1)};
    }

    Models& models = services.Install<EventLogServices, Models>();
    EventLogRules& logs = state.EventLogs();
};

TEST_F(EventLogRulesTest, TheMissionPassCountsEachDayOnItsOwn) {
    int total = 0;
    ExpectChangesMarked(
        [&] { total = logs.AddMissionPassLog(MissionPassMissionType::SummonDoll, 10, 1, 500); });
    // The result is the day's total after the call, not the amount just added.
    EXPECT_EQ(total, 10);
    EXPECT_EQ(logs.AddMissionPassLog(MissionPassMissionType::SummonDoll, 10, 1, 500), 20);
    // Logs are filed by date and then by mission. The currency is summed beside the amount: 500 +
    // 500 under id 1.
    EXPECT_EQ(records.missionPassLogMap.At("2030-05-01").At(MISSION).CurrencyDataMap.At(1), 1000);

    PassDays(1);
    // The new date has no log yet, so the count starts again at 10 although the mission is the
    // same.
    EXPECT_EQ(logs.AddMissionPassLog(MissionPassMissionType::SummonDoll, 10, 1, 500), 10);

    models.mission.reset();
    ExpectNoChange(
        [&] { EXPECT_EQ(logs.AddMissionPassLog(MissionPassMissionType::SummonDoll, 10, 1, 5), 0); });
}

TEST_F(EventLogRulesTest, ADayLogKeepsSixtyOneDays) {
    // Day 0 is 1 May and day 61 is 1 July. Logging on that 62nd day pushes out the oldest date, so
    // the log then starts at 2 May.
    for (int day = 0; day < 62; ++day) {
        logs.AddOrdealDungeonLog(OrdealDungeonResetType::Item, day);
        logs.AddOrdealDungeonLog(OrdealDungeonResetType::Monthly, day);
        PassDays(1);
    }
    const auto& days = records.ordealDungeonResetLogMap;
    EXPECT_EQ(days.Count(), 61);
    EXPECT_FALSE(days.Contains("2030-05-01"));
    // Both reset types share one entry for the date, so the limit counts days and not resets.
    EXPECT_EQ(days.At("2030-05-02").size(), 2u);
}

TEST_F(EventLogRulesTest, ARankingEventKeepsThreeRuns) {
    for (const std::string uuid : {"a", "b", "c", "d"}) {
        StartRun(uuid);
        EXPECT_EQ(logs.AddRankingEventLog(RankingEventMissionType::SummonDoll, 3, 1, 1), 3);
    }
    // The fourth run drops the first one. Totals belong to a run: "d" began at 3 and reaches 5
    // below, whatever the earlier runs had.
    EXPECT_EQ(records.rankingEventLogMap.Keys(), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(logs.AddRankingEventLog(RankingEventMissionType::SummonDoll, 2, 1, 1), 5);
    EXPECT_EQ(logs.GetTotalProcessAmount("d"), 5);
}

TEST_F(EventLogRulesTest, TotalsNearTheMostAnIntHoldsStopThere) {
    constexpr int MOST = std::numeric_limits<int>::max();
    StartRun("a");
    logs.AddRankingEventLog(RankingEventMissionType::SummonDoll, 1, 1, 1);
    // The first log creates the entry; the totals are then set by hand, one short of the limit.
    // Adding 3 would overflow an int, so both the amount and the currency have to stop at the
    // limit.
    UserRankingEventLogData& ranking = records.rankingEventLogMap.At("a");
    ranking.TotalProcessAmount = MOST - 1;
    ranking.CurrencyDataMap.At(1) = MOST - 1;
    EXPECT_EQ(logs.AddRankingEventLog(RankingEventMissionType::SummonDoll, 3, 1, 3), MOST);
    EXPECT_EQ(ranking.CurrencyDataMap.At(1), MOST);

    logs.AddMissionPassLog(MissionPassMissionType::SummonDoll, 1, 1, 1);
    UserMissionPassLogData& pass = records.missionPassLogMap.At("2030-05-01").At(MISSION);
    pass.TotalProcessAmount = MOST - 1;
    pass.CurrencyDataMap.At(1) = MOST - 1;
    EXPECT_EQ(logs.AddMissionPassLog(MissionPassMissionType::SummonDoll, 3, 1, 3), MOST);
    EXPECT_EQ(pass.CurrencyDataMap.At(1), MOST);
}

TEST_F(EventLogRulesTest, AStageClearSetsTheTotal) {
    StartRun("a");
    logs.AddRankingEventLog(RankingEventMissionType::NormalStageClear, 300, 0, 0);
    // A stage clear reports the stage reached, so the value replaces the old one: neither 550 nor
    // the higher 300 is kept.
    EXPECT_EQ(logs.AddRankingEventLog(RankingEventMissionType::NormalStageClear, 250, 0, 0), 250);
}

TEST_F(EventLogRulesTest, ARunThatIsOverCountsNothingButCanBeRepaired) {
    StartRun("a");
    // The run keeps its id and start; an end in the past is enough to stop the counting.
    models.run->finishTime = Now().AddDays(-1);
    ExpectNoChange(
        [&] { EXPECT_EQ(logs.AddRankingEventLog(RankingEventMissionType::SummonDoll, 3, 1, 1), 0); });
    const std::optional<RankingEventRun> over = models.run;
    models.run.reset();
    ExpectNoChange([&] {
        EXPECT_EQ(logs.AddRankingEventLog(RankingEventMissionType::SummonDoll, 3, 1, 1), 0);
        // Without a run there is nothing to repair, so the total that the caller passed in comes
        // straight back.
        EXPECT_EQ(logs.CheckRankingEventLog(RankingEventMissionType::SummonDoll, 3, 1, 1, 40), 40);
    });
    models.run = over;

    // The check ignores that the run is over. The first call finds no log and writes one with 3;
    // the second finds it and returns the caller's 40 again.
    EXPECT_EQ(logs.CheckRankingEventLog(RankingEventMissionType::SummonDoll, 3, 1, 1, 40), 3);
    EXPECT_EQ(logs.CheckRankingEventLog(RankingEventMissionType::SummonDoll, 3, 1, 1, 40), 40);
}

TEST_F(EventLogRulesTest, ARunCountsAtItsFirstAndLastMoment) {
    const DateTime utcNow = Now().AddHours(-9);
    const struct {
        int startDays;
        int finishDays;
    } cases[] = {{0, 1}, {-1, 0}};

    for (const auto& c : cases) {
        StartRun("a");
        models.run->startTime = utcNow.AddDays(c.startDays);
        models.run->finishTime = utcNow.AddDays(c.finishDays);
        // Both cases log to run "a", so the second total includes the first; the check therefore
        // asks for more than 0 and not for 3.
        EXPECT_GT(logs.AddRankingEventLog(RankingEventMissionType::SummonDoll, 3, 1, 1), 0) << c.startDays;
    }
}

TEST_F(EventLogRulesTest, ControlMailsSteerTheGuideEvent) {
    // Each quest counts one more than its position, so that the first counts too.
    Edit(shared.newUserGuideEventQuestData, [](auto& quests) {
        quests.clear();
        for (int index = 0; index < 6; ++index) {
            quests.push_back(
                {.id = index + 1, .questType = MissionPassMissionType::ClearStage, .questValue = index + 1});
        }
    });
    logs.SetNewUserGuideEventStartTime(Now());

    // The item id of a control mail picks the action and the count is its argument. Id 0 moves the
    // start by that many minutes and refreshes the icon.
    logs.SetNewUserEventGuideData({.itemId = 0, .itemCount = 30});
    EXPECT_EQ(logs.GetNewUserGuideEventStartTime(), Now().AddMinutes(30));
    EXPECT_EQ(models.iconRefreshes, 1);

    // Id 2 completes one quest, named by its position from 0: position 5 adds that quest's value
    // of 6.
    logs.SetNewUserEventGuideData({.itemId = 2, .itemCount = 5});
    EXPECT_EQ(logs.GetNewUserEventQuestCount(MissionPassMissionType::ClearStage), 6);
    ExpectNoChange([&] {
        // Positions run from 0 to 5. The last value would turn into 1, a valid position, if it
        // were cut to 32 bits before the range check.
        for (const int64_t outside : {int64_t{-1}, int64_t{6}, (int64_t{1} << 32) + 1}) {
            logs.SetNewUserEventGuideData({.itemId = 2, .itemCount = outside});
        }
    });
    logs.SetNewUserEventGuideData({.itemId = 2, .itemCount = 0});
    EXPECT_EQ(logs.GetNewUserEventQuestCount(MissionPassMissionType::ClearStage), 6 + 1);
    // Id 3 completes all six quests at once and adds 1 + 2 + 3 + 4 + 5 + 6 = 21.
    logs.SetNewUserEventGuideData({.itemId = 3});
    EXPECT_EQ(logs.GetNewUserEventQuestCount(MissionPassMissionType::ClearStage), 6 + 1 + 21);
    logs.SetNewUserEventGuideData({.itemId = 4});
    EXPECT_EQ(models.starts, 1);
    // An id without an action is passed over and leaves the records as they were.
    ExpectNoChange([&] { logs.SetNewUserEventGuideData({.itemId = 9}); });
}

// A control mail's minutes come from the server: a shift past the dates that exist stops at their ends.
TEST_F(EventLogRulesTest, AGuideEventTimeMovesNoFurtherThanTheDatesThatExist) {
    constexpr int64_t MOST = std::numeric_limits<int64_t>::max();
    const DateTime start = Now();
    // The smallest int64 has a row of its own because it has no positive counterpart: code that
    // negates the minutes to test them would overflow on it, though not on -MOST.
    const struct {
        DateTime saved;
        int64_t minutes;
        DateTime expected;
    } cases[] = {
        {DateTime::MinValue(), -30, DateTime::MinValue()},
        {start, -MOST, DateTime::MinValue()},
        {start, std::numeric_limits<int64_t>::min(), DateTime::MinValue()},
        {start, 30, start.AddMinutes(30)},
    };

    for (const auto& c : cases) {
        logs.SetNewUserGuideEventStartTime(c.saved);
        EXPECT_NO_THROW(logs.SetNewUserEventGuideData({.itemId = 0, .itemCount = c.minutes})) << c.minutes;
        EXPECT_EQ(logs.GetNewUserGuideEventStartTime(), c.expected) << c.minutes;
    }
    logs.SetNewUserGuideEventEndTime(start);
    EXPECT_NO_THROW(logs.SetNewUserEventGuideData({.itemId = 1, .itemCount = MOST}));
    // The end may stop up to a minute short of the last date, since the shift is made in minutes.
    EXPECT_GT(logs.GetNewUserGuideEventEndTime(), DateTime::MaxValue() - TimeSpan::FromMinutes(1));
}

TEST_F(EventLogRulesTest, ANewUserQuestCountStaysBetweenZeroAndItsTop) {
    constexpr int64_t TOP = std::numeric_limits<int64_t>::max();
    constexpr auto KIND = MissionPassMissionType::ClearStage;
    struct Case {
        int64_t saved;
        int64_t added;
        int64_t expected;
    };
    // A sum past the top stops there. A negative saved count is read as 0 before the adding, so -7
    // and 3 give 3 and not -4. Taking away more than there is, as in 4 - 9, leaves 0.
    for (const Case& c : {Case{TOP, 1, TOP}, Case{TOP - 1, 5, TOP}, Case{-7, 0, 0}, Case{-7, 3, 3},
                          Case{4, -9, 0}, Case{4, 2, 6}}) {
        // Set directly, to start from saved counts that adding through the rules would not leave
        // behind.
        records.userEtcInfo.NewUserEventQuestMap[KIND] = c.saved;
        EXPECT_EQ(logs.GetNewUserEventQuestCount(KIND), std::max<int64_t>(c.saved, 0)) << c.saved;
        logs.AddNewUserEventQuestData(KIND, c.added);
        EXPECT_EQ(logs.GetNewUserEventQuestCount(KIND), c.expected) << c.saved << " + " << c.added;
    }
}

TEST_F(EventLogRulesTest, TheGuideEventIsAllClearWhenEveryQuestIsClaimed) {
    Edit(shared.newUserGuideEventQuestData, [](auto& quests) { quests = {{.id = 1}, {.id = 2}}; });
    logs.addNewUserEventRewardData(1);
    // Claiming the same quest twice must count once; otherwise two claims would already match the
    // two quests.
    logs.addNewUserEventRewardData(1);
    EXPECT_TRUE(logs.GetNewUserEventIsRewarded(1));
    EXPECT_FALSE(logs.GetNewUserEventIsAllClear());
    logs.addNewUserEventRewardData(2);
    EXPECT_TRUE(logs.GetNewUserEventIsAllClear());
    EXPECT_EQ(logs.GetNewUserGuideEventEndTime(), DateTime::MinValue());
}

TEST_F(EventLogRulesTest, OnlyTheQuestsThatTheEventHasCountTowardsAllClear) {
    Edit(shared.newUserGuideEventQuestData, [](auto& quests) { quests = {{.id = 1}, {.id = 2}}; });
    const struct {
        std::vector<std::pair<int, bool>> claims;
        bool isAllClear;
    } cases[] = {
        {{{1, true}, {99, true}}, false},
        {{{1, true}, {2, false}}, false},
        {{{1, true}, {2, true}, {3, true}}, true},
    };
    for (const auto& c : cases) {
        // Cleared for each case, as claims left from the one before could complete the set.
        records.userEtcInfo.NewUserEventRewardMap.Clear();
        for (const auto& [id, isClaimed] : c.claims) {
            records.userEtcInfo.NewUserEventRewardMap.Set(id, isClaimed);
        }
        EXPECT_EQ(logs.GetNewUserEventIsAllClear(), c.isAllClear) << c.claims.size();
    }
}

}  // namespace
}  // namespace ember
