/*
 * Offers the calls that list the special appearances and upgrade one of them. Each call has a
 * short-named form that forwards to its Request form, so a change to the path or body belongs in
 * the Request form alone.
 */
#pragma once

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/special_appearance/SpecialAppearanceRecords.h"

namespace ember::vantel {

/// The looks that the player holds, and their levels.
class SpecialAppearanceRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseGetSpecialAppearanceList> RequestGetSpecialAppearanceList(CancellationToken token) const;
    Task<ResponseGetSpecialAppearanceList> GetSpecialAppearanceList(CancellationToken token) const {
        return RequestGetSpecialAppearanceList(token);
    }

    Task<ResponseUpgradeSpecialAppearance> RequestUpgradeSpecialAppearance(int specialAppearanceId, int level,
                                                                           CancellationToken token) const;
    // The parameter's capital letter does not reach the server, since the body key is written in
    // the Request form.
    Task<ResponseUpgradeSpecialAppearance> UpgradeSpecialAppearance(int SpecialAppearanceId, int level,
                                                                    CancellationToken token) const {
        return RequestUpgradeSpecialAppearance(SpecialAppearanceId, level, token);
    }
};

}  // namespace ember::vantel
