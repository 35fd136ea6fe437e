/*
 * Reads and reports final tower ranks through the CloudRequests helpers.
 */
#include "sdk/cloud/final_tower/FinalTowerRequests.h"

namespace ember::vantel {

Task<ResponseFinalTowerRank> FinalTowerRequests::RequestFinalTowerRank(int start, int stop,
                                                                       CancellationToken token) const {
    // Start 0 and stop 9 fill {2} and {3} and ask for ten places.
    return Get(token, {"{0}/final-tower/{1}/global-ranking?start={2}&stop={3}", start, stop});
}

Task<ResponseFinalTowerRank> FinalTowerRequests::RequestSaveFinalTowerRank(int pFloor,
                                                                           CancellationToken token) const {
    // The body key is `floor`, without the parameter's prefix.
    return PutHmac(token, "{0}/final-tower/{1}/global-ranking", {{"floor", pFloor}});
}

}  // namespace ember::vantel
