/*
 * Checks that ReportRules keeps a bounded history of reports and counts the current day's against
 * a daily limit. Reports are dated by the server clock, which the fixture sets and ReportYesterday
 * moves.
 */
#include "core/time/TimeManager.h"
#include "player/rules/reports/ReportRules.h"
#include "tables/shared/CommunityRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

constexpr int RIVAL = 7;
constexpr int OTHER = 8;
const DateTime TODAY(2030, 3, 10, 9, 0, 0);

class ReportRulesTest : public PlayerTest {
protected:
    ReportRulesTest() {
        Edit(shared.reportConstantData, [](vantel::ReportConstantData& limits) {
            limits.historyLength = 3;
            limits.maxDailyReportLimit = 2;
        });
        TimeManager::SetServerTickByDateTime(TODAY);
    }

    // Sets the clock back a day for one report and then restores it, so that later reports count
    // as today's.
    void ReportYesterday(int characterId) {
        TimeManager::SetServerTickByDateTime(TODAY.AddDays(-1));
        reports.AddReport(characterId);
        TimeManager::SetServerTickByDateTime(TODAY);
    }

    ReportRules& reports = state.Rule<ReportRules>();
};

TEST_F(ReportRulesTest, AFullHistoryDropsItsOldestReport) {
    ReportYesterday(1);
    reports.AddReport(2);
    reports.AddReport(3);
    // The fourth report pushes out the first. Three of them are from today, over the limit of two,
    // so AddReport itself doesn't enforce that limit.
    reports.AddReport(4);

    ASSERT_EQ(reports.ReportHistoryList().size(), 3);
    EXPECT_EQ(reports.ReportHistoryList().front().reportCharacterId, 2);
}

TEST_F(ReportRulesTest, OnlyTodaysReportsCount) {
    ReportYesterday(RIVAL);
    ReportYesterday(OTHER);
    EXPECT_FALSE(reports.HasAlreadyReportToday(RIVAL));
    EXPECT_FALSE(reports.HasReportOverMaxCount());

    reports.AddReport(RIVAL);
    EXPECT_TRUE(reports.HasAlreadyReportToday(RIVAL));
    EXPECT_FALSE(reports.HasAlreadyReportToday(OTHER));
    EXPECT_FALSE(reports.HasReportOverMaxCount());

    reports.AddReport(OTHER);
    // Two reports reach the limit of two, and reaching it is enough.
    EXPECT_TRUE(reports.HasReportOverMaxCount());
}

}  // namespace
}  // namespace ember
