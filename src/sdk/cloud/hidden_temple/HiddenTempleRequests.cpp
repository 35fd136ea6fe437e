/*
 * Reads the altars and offers orbs to raise one; the base class fills the path's {0} and {1}.
 */
#include "sdk/cloud/hidden_temple/HiddenTempleRequests.h"

namespace ember::vantel {

Task<std::optional<ResponseGetMyHiddenTemple>> HiddenTempleRequests::RequestGetMyHiddenTemple(
    CancellationToken token) const {
    // The result is an optional, so a caller tests that it holds an answer before it looks at the
    // envelope inside.
    return GetDeserialize(token, "{0}/hidden-temple/{1}/");
}

Task<ResponseBase> HiddenTempleRequests::RequestHiddenTempleRegister(int altarId, int altarLevelDataIndex,
                                                                     std::vector<int> orbPkIds,
                                                                     CancellationToken token) const {
    // No altar comes back, so the server's own count is seen only by reading the temple again.
    return PostHmac(
        token, "{0}/hidden-temple/{1}/register/",
        {{"altarId", altarId}, {"altarLevelDataIndex", altarLevelDataIndex}, {"orbPkIds", orbPkIds}});
}

}  // namespace ember::vantel
