/*
 * Checks daily check-ins: when a board is open, what a day pays and what is reported to the
 * server. The boards have two days and one day, and the clock is set by hand to step over
 * midnight. ResetAttendance creates a board's record, CanAttendance reads it, and CheckAttendance
 * pays the next day's reward and moves the record on. The installed item services collect a report
 * for each check-in that paid.
 */
#include "core/time/TimeManager.h"
#include "player/rules/attendance/AttendanceRules.h"
#include "player/rules/store/StoreRules.h"
#include "tables/rows/EventRows.h"
#include "tests/support/GrantReports.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

constexpr int64_t GROUP = 9300;
constexpr int64_t PASS_GROUP = 400;
constexpr int64_t REWARD = 8701;

class AttendanceRulesTest : public PlayerTest {
protected:
    AttendanceRulesTest() {
        PutRows(
            TableManager::AttendanceInfoTable(),
            {{.Id = 93001, .GroupId = GROUP, .Day = 1, .RewardItemId = REWARD, .RewardItemCount = 10},
             {.Id = 93002, .GroupId = GROUP, .Day = 2, .RewardItemId = REWARD, .RewardItemCount = 20},
             {.Id = 94001, .GroupId = PASS_GROUP, .Day = 1, .RewardItemId = REWARD, .RewardItemCount = 1}});
        Give(REWARD, 0);
        // One minute before midnight, so that a small step of the clock reaches the next server
        // day.
        SetNow(DateTime(2030, 3, 1, 23, 59, 0));
    }

    static void SetNow(DateTime kstTime) { TimeManager::SetServerTickByDateTime(kstTime); }

    // Returns what was paid; a refused check-in leaves the count at 0.
    Decimal CheckIn(int64_t group) {
        int64_t rewardId = 0;
        Decimal rewardCount;
        attendance.CheckAttendance(group, rewardId, rewardCount);
        return rewardCount;
    }

    AttendanceRules& attendance = state.Attendance();
    GrantReports& backend = services.Install<ItemServices, GrantReports>();
};

TEST_F(AttendanceRulesTest, OneCheckInAServerDay) {
    // Without a record the board does not read as open, so the reset has to come first here.
    EXPECT_FALSE(attendance.CanAttendance(GROUP));
    ExpectChangesMarked([&] { attendance.ResetAttendance(GROUP); });
    EXPECT_TRUE(attendance.CanAttendance(GROUP));

    ExpectChangesMarked([&] { EXPECT_EQ(CheckIn(GROUP), 10); });
    EXPECT_FALSE(attendance.CanAttendance(GROUP));

    // Two minutes later the date has changed, and that is enough: the date counts, not 24 hours.
    SetNow(DateTime(2030, 3, 2, 0, 1, 0));
    EXPECT_TRUE(attendance.CanAttendance(GROUP));
    EXPECT_EQ(CheckIn(GROUP), 20);
    EXPECT_EQ(CountOf(REWARD), 30);

    // Both days of the board are paid, so a new date brings nothing and the day stays at 2.
    SetNow(DateTime(2030, 3, 3));
    ExpectNoChange([&] { EXPECT_EQ(CheckIn(GROUP), 0); });
    EXPECT_EQ(attendance.GetUserAttendanceInfo(GROUP)->AttendanceDay, 2);
    const std::pair reported{vantel::CurrencyGrantSource::Attendance, GROUP};
    EXPECT_THAT(backend.reports, testing::ElementsAre(reported, reported))
        << "each check-in that paid, for the server to count from the same ladder";
}

// The unreadable text neither blocks the board nor skips a day: the first day's 10 is paid.
TEST_F(AttendanceRulesTest, ALastCheckInThatCannotBeReadCountsAsNone) {
    records.attendanceMap.Set(GROUP,
                              {.AttendanceGroupId = GROUP, .LastAttendanceTimeIsoString = "yesterday"});
    EXPECT_TRUE(attendance.CanAttendance(GROUP));
    EXPECT_EQ(CheckIn(GROUP), 10);
    EXPECT_FALSE(attendance.CanAttendance(GROUP)) << "the check-in wrote a time that reads";
}

TEST_F(AttendanceRulesTest, TheBoardsOfOtherScreensAndAnEndedPassAreClosed) {
    // These two groups stay closed even with a fresh record.
    for (const int64_t group : {100, 200}) {
        attendance.ResetAttendance(group);
        EXPECT_FALSE(attendance.CanAttendance(group));
    }

    attendance.ResetAttendance(PASS_GROUP);
    EXPECT_FALSE(attendance.CanAttendance(PASS_GROUP));
    // A pass bought now opens the board; without one the same record was refused.
    records.userSubDataInfo.MonthlyPassBoughtTimeTick = services.ServerTimeTick();
    EXPECT_TRUE(attendance.CanAttendance(PASS_GROUP));
}

// The check-in makes the missing record itself and pays day 1, although CanAttendance says no for
// a board without one.
TEST_F(AttendanceRulesTest, ACheckInWithoutARecordStartsTheBoard) {
    EXPECT_EQ(CheckIn(GROUP), 10);
    EXPECT_EQ(attendance.GetUserAttendanceInfo(GROUP)->AttendanceDay, 1);
}

// On the live player this board would be open. The snapshot makes no new record, reports the board
// closed and leaves the day at 0 when a check-in is tried anyway.
TEST_F(AttendanceRulesTest, ASnapshotNeitherChecksInNorStartsOver) {
    attendance.ResetAttendance(GROUP);
    auto snapshot = Snapshot();
    AttendanceRules& copy = snapshot->Attendance();

    EXPECT_EQ(copy.ResetAttendance(GROUP + 1), nullptr);
    EXPECT_FALSE(copy.CanAttendance(GROUP));
    int64_t rewardId = 0;
    Decimal rewardCount;
    copy.CheckAttendance(GROUP, rewardId, rewardCount);
    EXPECT_EQ(copy.GetUserAttendanceInfo(GROUP)->AttendanceDay, 0);
}

}  // namespace
}  // namespace ember
