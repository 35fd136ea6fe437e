/*
 * Requests the integrated state with the session's token and keeps nothing of the answer.
 */
#include "session/integrated/IntegratedCalls.h"

#include "sdk/cloud/integrated/IntegratedRequests.h"

namespace ember {

Task<vantel::ResponseGetIntegrated> IntegratedCalls::AsyncGetIntegrated() {
    return Cloud<vantel::IntegratedRequests>().RequestGetIntegrated(Token());
}

}  // namespace ember
