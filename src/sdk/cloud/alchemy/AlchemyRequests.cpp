/*
 * Sends the alchemy read as a get and the craft as a signed post. The places {0} and {1} get no
 * value here and are left to the CloudRequests helpers.
 */
#include "sdk/cloud/alchemy/AlchemyRequests.h"

namespace ember::vantel {

Task<std::optional<ResponseGetMyAlchemy>> AlchemyRequests::RequestGetMyAlchemy(
    CancellationToken token) const {
    // The optional result is why this read goes through GetDeserialize and not Get: an empty
    // optional stands for a failed transfer.
    return GetDeserialize(token, "{0}/alchemy/{1}/");
}

Task<ResponseAlchemyCraft> AlchemyRequests::RequestAlchemyCraft(int alchemyId, int quantity,
                                                                std::vector<int> orbPkIds,
                                                                std::vector<int> carriageIds,
                                                                CancellationToken token) const {
    // Both id lists are put in the body even when they are empty.
    return PostHmac(token, "{0}/alchemy/{1}/craft/",
                    {{"alchemyId", alchemyId},
                     {"quantity", quantity},
                     {"orbPkIds", orbPkIds},
                     {"carriageIds", carriageIds}});
}

}  // namespace ember::vantel
