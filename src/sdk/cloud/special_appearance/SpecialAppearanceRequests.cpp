/*
 * Builds the two special appearance calls: a plain read of the list, and a signed post that names
 * the look and a level and answers with that one look.
 */
#include "sdk/cloud/special_appearance/SpecialAppearanceRequests.h"

namespace ember::vantel {

Task<ResponseGetSpecialAppearanceList> SpecialAppearanceRequests::RequestGetSpecialAppearanceList(
    CancellationToken token) const {
    return Get(token, "{0}/special-appearance/{1}/");
}

Task<ResponseUpgradeSpecialAppearance> SpecialAppearanceRequests::RequestUpgradeSpecialAppearance(
    int specialAppearanceId, int level, CancellationToken token) const {
    return PostHmac(token, "{0}/special-appearance/{1}/upgrade/",
                    {{"specialAppearanceId", specialAppearanceId}, {"level", level}});
}

}  // namespace ember::vantel
