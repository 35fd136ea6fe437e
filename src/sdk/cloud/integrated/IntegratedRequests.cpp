/*
 * Fetches the whole login state with one get, whose path takes no arguments from the caller.
 */
#include "sdk/cloud/integrated/IntegratedRequests.h"

namespace ember::vantel {

Task<ResponseGetIntegrated> IntegratedRequests::RequestGetIntegrated(CancellationToken token) const {
    return Get(token, "{0}/integrated/{1}");
}

}  // namespace ember::vantel
