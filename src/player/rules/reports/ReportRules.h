#pragma once

#include <vector>

#include "player/rules/Rules.h"

namespace ember {

struct ReportHistoryDto;

namespace vantel {
struct ReportConstantData;
}  // namespace vantel

/// The reports that the player has sent about others. They allow one report a day of each player, and only
/// so many a day in all. Ask through `state.Rule<ReportRules>()`.
class ReportRules : public Rules {
public:
    using Rules::Rules;

    std::vector<ReportHistoryDto>& ReportHistoryList() const;
    static const vantel::ReportConstantData& ReportConstantData();

    /// Drops the oldest report when the history is full. The report screen saves the history after it.
    void AddReport(int reportCharacterId);

    bool HasAlreadyReportToday(int reportCharacterId) const;
    bool HasReportOverMaxCount() const;

private:
    bool IsToday(const ReportHistoryDto& report) const;
};

}  // namespace ember
