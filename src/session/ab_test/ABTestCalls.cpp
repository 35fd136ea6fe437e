/*
 * Each call builds a request object on the session's current cloud client and hands back that
 * request's task. Nothing is kept here between calls, so a variation that was set is seen again
 * only by asking the server.
 */
#include "session/ab_test/ABTestCalls.h"

#include "sdk/cloud/ab_test/ABTestRequests.h"

namespace ember {

using namespace vantel;

Task<ResponseGetVariation> ABTestCalls::AsyncGetVariation() {
    return Cloud<ABTestRequests>().AsyncGetVariation(Token());
}

Task<ResponseSuccessCodeBase> ABTestCalls::AsyncPostSetVariation(int experimentKey,
                                                                 const std::string& variation,
                                                                 const std::string& reason) {
    return Cloud<ABTestRequests>().AsyncPostSetVariation(experimentKey, variation, reason, Token());
}

}  // namespace ember
