/*
 * Forwards the reading and upgrading of special looks to the server and hands back the request's
 * task as it is. The id and level are not checked here, and no answer is kept.
 */
#include "session/special_appearance/SpecialAppearanceCalls.h"

#include "sdk/cloud/special_appearance/SpecialAppearanceRequests.h"

namespace ember {

Task<vantel::ResponseGetSpecialAppearanceList> SpecialAppearanceCalls::AsyncGetSpecialAppearanceList() {
    return Cloud<vantel::SpecialAppearanceRequests>().GetSpecialAppearanceList(Token());
}

Task<vantel::ResponseUpgradeSpecialAppearance> SpecialAppearanceCalls::AsyncUpgradeSpecialAppearance(
    int specialAppearanceId, int level) {
    return Cloud<vantel::SpecialAppearanceRequests>().UpgradeSpecialAppearance(specialAppearanceId, level,
                                                                               Token());
}

}  // namespace ember
