/*
 * Reads and stores the experiment variations; the character id in the path says whose they are.
 */
#include "sdk/cloud/ab_test/ABTestRequests.h"

namespace ember::vantel {

Task<ResponseGetVariation> ABTestRequests::RequestGetVariation(CancellationToken token) const {
    return Get(token, "{0}/zovuri/{1}/variation");
}

// Stores one experiment per call. The answer's record has a successCode, so a refusal without a
// body still comes back as a record, with the refusal's code in it.
Task<ResponseSuccessCodeBase> ABTestRequests::RequestPostSetVariation(int experimentKey,
                                                                      const std::string& variation,
                                                                      const std::string& reason,
                                                                      CancellationToken token) const {
    return PostHmac(token, "{0}/zovuri/{1}/variation/set",
                    {{"experimentKey", experimentKey}, {"variation", variation}, {"reason", reason}});
}

}  // namespace ember::vantel
