/*
 * Reads the orb bag with a get and expands it with a signed post. The expansion answers with the
 * bare envelope, so the new bag must be read separately.
 */
#include "sdk/cloud/bag/BagRequests.h"

namespace ember::vantel {

Task<ResponseGetBagList> BagRequests::RequestGetBagList(CancellationToken token) const {
    return Get(token, "{0}/bag/{1}/");
}

Task<ResponseBase> BagRequests::RequestBagExpand(int upgradeCount, CancellationToken token) const {
    return PostHmac(token, "{0}/bag/{1}/expand/", {{"upgradeCount", upgradeCount}});
}

}  // namespace ember::vantel
