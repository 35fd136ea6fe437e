/*
 * Passes a player's report to the chat requests along with the token and returns their task as it
 * is, adding no check of its own.
 */
#include "session/report/ReportCalls.h"

#include "sdk/cloud/chat/ChatRequests.h"

namespace ember {

Task<vantel::ResponseBase> ReportCalls::AsyncPostReportUser(int reportedCharacterId, int reportContent,
                                                            const std::string& memo) {
    return Cloud<vantel::ChatRequests>().AsyncPostReportUser(reportedCharacterId, reportContent, memo,
                                                             Token());
}

}  // namespace ember
