#pragma once

#include <string>

#include "sdk/web/ResponseRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// Reports another player to the operators.
class ReportCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    /// `reportContent` is the chosen reason's id, and `memo` the player's own words.
    Task<vantel::ResponseBase> AsyncPostReportUser(int reportedCharacterId, int reportContent,
                                                   const std::string& memo);
};

}  // namespace ember
