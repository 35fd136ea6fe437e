/*
 * Keeps the reports sent by the player as a list in the records, oldest first, and answers the
 * daily limits from it. AddReport checks no limit itself, so the two Has methods must be asked
 * beforehand. A day is a calendar date on the server's KST clock, both when a report is written
 * and when it is compared.
 */
#include "player/rules/reports/ReportRules.h"

#include "player/records/PlayerRecords.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/CommunityRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

constexpr const char* ISO_8601 = "o";

}  // namespace

std::vector<ReportHistoryDto>& ReportRules::ReportHistoryList() const {
    return records.reportHistoryList;
}

const vantel::ReportConstantData& ReportRules::ReportConstantData() {
    return *SharedData().reportConstantData;
}

void ReportRules::AddReport(int reportCharacterId) {
    std::vector<ReportHistoryDto>& history = ReportHistoryList();
    // The test for an empty list keeps erase valid even if historyLength is 0 or less.
    if (!history.empty() && std::ssize(history) >= ReportConstantData().historyLength) {
        history.erase(history.begin());
    }
    history.push_back({.reportCharacterId = reportCharacterId,
                       .createdTime = services.ServerTimeKstNow().ToString(ISO_8601)});
}

bool ReportRules::HasAlreadyReportToday(int reportCharacterId) const {
    return std::ranges::any_of(ReportHistoryList(), [&](const ReportHistoryDto& report) {
        return report.reportCharacterId == reportCharacterId && IsToday(report);
    });
}

bool ReportRules::HasReportOverMaxCount() const {
    const auto todays =
        std::ranges::count_if(ReportHistoryList(), [&](const auto& report) { return IsToday(report); });
    return todays >= ReportConstantData().maxDailyReportLimit;
}

bool ReportRules::IsToday(const ReportHistoryDto& report) const {
    // A time that cannot be parsed belongs to no day, so such a report counts towards neither
    // limit.
    const std::optional<DateTime> created = DateTime::TryParse(report.createdTime);
    return created && created->Date() == services.ServerTimeKstNow().Date();
}

}  // namespace ember
